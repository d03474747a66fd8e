#include "game/menus/AlterCosmeticsButtonScript.h"

#include <iterator>
#include <tuple>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "game/common/AssetNames.h"
#include "game/menus/CosmeticShowScript.h"
#include "game/persistence/DataScript.h"
#include "game/setup/Master.h"

namespace {

struct LookPictures {
    const char* on;
    const char* off;
};

constexpr LookPictures kLookPictures[] = {
    {AssetNames::SpriteSets::CosmeticTileOnSprites, AssetNames::SpriteSets::CosmeticTileOffSprites},
    {AssetNames::SpriteSets::CosmeticValueOnSprites, AssetNames::SpriteSets::CosmeticValueOffSprites},
    {AssetNames::SpriteSets::CosmeticSpaceOnSprites, AssetNames::SpriteSets::CosmeticSpaceOffSprites},
};

constexpr bool KnownLook(int n) { return n >= 0 && n < static_cast<int>(std::size(kLookPictures)); }

// Up and down of a two-picture set, or nothing when the set is short.
std::pair<const eng::Sprite*, const eng::Sprite*> UpDown(const char* set) {
    const eng::SpriteSet& sprites = eng::AssetStore::Get().GetSpriteSet(set);
    if (sprites.size() < 2) return {nullptr, nullptr};
    return {sprites[0], sprites[1]};
}

}  // namespace

void AlterCosmeticsButtonScript::SetSpecificCosmeticSprites(int cosmeticInt, CosmeticShowScript* cosmeticShowScript) {
    CosmeticInt = cosmeticInt;
    _CosmeticShowScript = cosmeticShowScript;
    if (KnownLook(cosmeticInt)) {
        const LookPictures& pictures = kLookPictures[cosmeticInt];
        std::tie(OnUpSprite, OnDownSprite) = UpDown(pictures.on);
        std::tie(OffUpSprite, OffDownSprite) = UpDown(pictures.off);
    }
    SetSpritesAccordingToBool();
}

bool* AlterCosmeticsButtonScript::Look() const {
    if (!Master::Instance) return nullptr;
    switch (CosmeticInt) {
        case CosmeticShowScript::kTileLook:
            return &Master::Instance->GlobduleMode;
        case CosmeticShowScript::kValueLook:
            return &Master::Instance->BlobduleMode;
        case CosmeticShowScript::kSpaceLook:
            return &Master::Instance->SpaceTickCrossMode;
        default:
            return nullptr;
    }
}

void AlterCosmeticsButtonScript::SetSpritesAccordingToBool() {
    const bool* look = Look();
    if (look && *look)
        ShowSprites(OnUpSprite, OnDownSprite);
    else
        ShowSprites(OffUpSprite, OffDownSprite);
}

void AlterCosmeticsButtonScript::Activate() { StartRoutine(ActivateRoutine()); }

eng::Routine AlterCosmeticsButtonScript::ActivateRoutine() {
    if (bool* look = Look()) {
        *look = !*look;
        SetSpritesAccordingToBool();
        if (_CosmeticShowScript) _CosmeticShowScript->MakeCosmeticChange(CosmeticInt);
        if (DataScript::Instance) DataScript::Instance->SaveGame();
        co_await eng::WaitWhile([this] { return _CosmeticShowScript && _CosmeticShowScript->Busy; });
    }
    ReleaseInputLock();
}
