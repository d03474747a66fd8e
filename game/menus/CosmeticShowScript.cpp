#include "game/menus/CosmeticShowScript.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/AssetNames.h"
#include "game/presentation/Flickbook.h"
#include "game/presentation/Mover.h"
#include "game/presentation/TweenWait.h"
#include "game/setup/Master.h"

namespace {

constexpr std::size_t kFirstSpaceSR = 1;
constexpr std::size_t kFirstTileSR = 5;
constexpr std::size_t kFirstValueSR = 9;
constexpr std::size_t kAllSRCount = 13;

// The chosen pictures of a set, or none when the set is missing any of them.
std::vector<const eng::Sprite*> Pick(const char* set, std::initializer_list<std::size_t> pictures) {
    const eng::SpriteSet& sprites = eng::AssetStore::Get().GetSpriteSet(set);
    std::vector<const eng::Sprite*> picked;
    for (std::size_t i : pictures) {
        if (i >= sprites.size()) return {};
        picked.push_back(sprites[i]);
    }
    return picked;
}

const eng::Sprite* RestingFrame(const eng::SpriteSet& set) {
    const auto at = static_cast<std::size_t>(CosmeticShowScript::kRestingSpaceFrame);
    return at < set.size() ? set[at] : nullptr;
}

bool Look(bool Master::*mode) { return Master::Instance && Master::Instance->*mode; }

}  // namespace

void CosmeticShowScript::Awake() { Wire(); }

// Also from Summon: a scene being built may summon the panel before it has woken.
void CosmeticShowScript::Wire() {
    BaseTrans = GetObject();
    AllSRs.clear();
    if (auto* panel = GetComponent<eng::SpriteRenderer>()) AllSRs.push_back(panel);
    for (eng::Object* child : BaseTrans->Children())
        if (auto* sr = child->GetComponent<eng::SpriteRenderer>()) AllSRs.push_back(sr);
    if (AllSRs.size() == kAllSRCount) {
        EmptySpaceSRs.assign(AllSRs.begin() + kFirstSpaceSR, AllSRs.begin() + kFirstTileSR);
        TileSRs.assign(AllSRs.begin() + kFirstTileSR, AllSRs.begin() + kFirstValueSR);
        ValuesSRs.assign(AllSRs.begin() + kFirstValueSR, AllSRs.end());
    }
    namespace S = AssetNames::SpriteSets;
    auto& assets = eng::AssetStore::Get();
    EmptySpaceGreenSprites = &assets.GetSpriteSet(S::BlankGreen);
    EmptySpaceRedSprites = &assets.GetSpriteSet(S::BlankRed);
    EmptySpaceGreenTickSprites = &assets.GetSpriteSet(S::TickCrossGreen);
    EmptySpaceRedCrossSprites = &assets.GetSpriteSet(S::TickCrossRed);
    TileSprites = Pick(S::DefaultBoxSprites64, {0, 1, 2, 3});
    // The joined look of four tiles in a square: each joined to its two neighbours.
    TileGlobduleSprites = Pick(S::GlobduleTileSprites, {6, 3, 12, 9});
    ValueSprites = Pick(S::BoxValueSpritesFilled64, {0, 1, 2, 3});
    ValueBlobduleSprites = Pick(S::BlobduleValueSprites, {0, 1, 2, 3});
}

const std::vector<const eng::Sprite*>& CosmeticShowScript::Tiles(bool globdule) const {
    return globdule ? TileGlobduleSprites : TileSprites;
}

const std::vector<const eng::Sprite*>& CosmeticShowScript::Values(bool blobdule) const {
    return blobdule ? ValueBlobduleSprites : ValueSprites;
}

const eng::SpriteSet& CosmeticShowScript::FreeSpaces(bool tickCross) const {
    return tickCross ? *EmptySpaceGreenTickSprites : *EmptySpaceGreenSprites;
}

const eng::SpriteSet& CosmeticShowScript::BlockedSpaces(bool tickCross) const {
    return tickCross ? *EmptySpaceRedCrossSprites : *EmptySpaceRedSprites;
}

void CosmeticShowScript::ShowCurrentLooks() {
    const auto fill = [](const std::vector<eng::SpriteRenderer*>& previews,
                         const std::vector<const eng::Sprite*>& pictures) {
        for (std::size_t i = 0; i < previews.size() && i < pictures.size(); ++i) previews[i]->Picture = pictures[i];
    };
    fill(TileSRs, Tiles(Look(&Master::GlobduleMode)));
    fill(ValuesSRs, Values(Look(&Master::BlobduleMode)));
    const bool tickCross = Look(&Master::SpaceTickCrossMode);
    for (std::size_t i = 0; i < EmptySpaceSRs.size(); ++i)
        EmptySpaceSRs[i]->Picture = RestingFrame(i < 2 ? FreeSpaces(tickCross) : BlockedSpaces(tickCross));
}

void CosmeticShowScript::Summon() {
    if (!BaseTrans) Wire();
    Busy = true;
    StartRoutine(SummonRoutine());
}

eng::Routine CosmeticShowScript::SummonRoutine() {
    BaseTrans->SetPosition(kAway);
    ShowCurrentLooks();
    co_await WhileTweenRuns(Mover::Instance().MoveToPointOverShoot(BaseTrans, kShown, kTravelSeconds, kOverShoot));
    Busy = false;
}

void CosmeticShowScript::UnSummon() {
    Busy = true;
    StartRoutine(UnSummonRoutine());
}

eng::Routine CosmeticShowScript::UnSummonRoutine() {
    co_await WhileTweenRuns(Mover::Instance().MoveToPoint(BaseTrans, kAway, kTravelSeconds));
    Busy = false;
    eng::World::Current().Destroy(BaseTrans);
}

void CosmeticShowScript::MakeCosmeticChange(int CosmeticInt) {
    switch (CosmeticInt) {
        case kTileLook:
            Busy = true;
            StartRoutine(PreviewsOneByOne(TileSRs, Tiles(Look(&Master::GlobduleMode))));
            break;
        case kValueLook:
            Busy = true;
            StartRoutine(PreviewsOneByOne(ValuesSRs, Values(Look(&Master::BlobduleMode))));
            break;
        case kSpaceLook:
            Busy = true;
            StartRoutine(SpacesChange(Look(&Master::SpaceTickCrossMode)));
            break;
        default:
            break;
    }
}

// Copies, not references: the routine outlives the call.
eng::Routine CosmeticShowScript::PreviewsOneByOne(std::vector<eng::SpriteRenderer*> previews,
                                                  std::vector<const eng::Sprite*> pictures) {
    for (std::size_t i = 0; i < previews.size() && i < pictures.size(); ++i) {
        if (i > 0) co_await eng::WaitSeconds(kPreviewGapSeconds);
        previews[i]->Picture = pictures[i];
    }
    Busy = false;
}

// The old look folds away backwards, then the new one unfolds forwards.
eng::Routine CosmeticShowScript::SpacesChange(bool tickCross) {
    Flickbook& flickbook = Flickbook::Instance();
    const auto playAll = [&](bool newLook) {
        std::vector<int> handles;
        const bool look = newLook ? tickCross : !tickCross;
        for (std::size_t i = 0; i < EmptySpaceSRs.size(); ++i) {
            const eng::SpriteSet& set = i < 2 ? FreeSpaces(look) : BlockedSpaces(look);
            handles.push_back(
                newLook ? flickbook.PlayForwardOnce(EmptySpaceSRs[i], set, RestingFrame(set), kSpaceFrameSeconds, false)
                        : flickbook.PlayBackwardsOnce(EmptySpaceSRs[i], set, set.empty() ? nullptr : set.front(),
                                                      kSpaceFrameSeconds, false));
        }
        return handles;
    };
    const auto anyPlaying = [&flickbook](const std::vector<int>& handles) {
        for (int h : handles)
            if (flickbook.Playing(h)) return true;
        return false;
    };
    const std::vector<int> folding = playAll(false);
    co_await eng::WaitWhile([&] { return anyPlaying(folding); });
    const std::vector<int> unfolding = playAll(true);
    co_await eng::WaitWhile([&] { return anyPlaying(unfolding); });
    Busy = false;
}
