#include "game/boxes/BigBoxScript.h"

#include <utility>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/TextLabel.h"
#include "game/achievements/GameObjectiveScript.h"
#include "game/board/BoxDropScript.h"
#include "game/board/ConveyorBeltScript.h"
#include "game/board/EmptySpaceScript.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/boxes/BigBoxBoolClass.h"
#include "game/boxes/BoxCheckerScript.h"
#include "game/boxes/BoxPEScalerScript.h"
#include "game/boxes/ScoreScript.h"
#include "game/boxes/ScoreTextScript.h"
#include "game/common/Modes.h"
#include "game/presentation/CameraShakeScript.h"
#include "game/presentation/Effects.h"
#include "game/presentation/Flickbook.h"
#include "game/presentation/Mover.h"
#include "game/presentation/SoundMaster.h"
#include "game/progression/ClassicInGameLevelingScript.h"
#include "game/progression/GameTowerScript.h"
#include "game/progression/SkillScalerScript.h"
#include "game/setup/BusyScript.h"

namespace {

enum class Frames { Forward, Backwards, PingPong };

// Plays a flip-book once and waits for its end. Without its frames (art not made yet) the box
// still takes the same time, so the game plays the same.
eng::Routine PlayOnce(eng::SpriteRenderer* sr, const eng::SpriteSet* sprites, float totalTime, Frames how) {
    const bool pingPong = how == Frames::PingPong;
    if (!sr || !sprites || sprites->size() < (pingPong ? 2u : 1u)) {
        co_await eng::WaitSeconds(pingPong ? 2 * totalTime : totalTime);
        co_return;
    }
    Flickbook& book = Flickbook::Instance();
    const int chum = how == Frames::Forward ? book.PlayForwardOnce(sr, *sprites, nullptr, totalTime, true)
                     : how == Frames::Backwards
                         ? book.PlayBackwardsOnce(sr, *sprites, sprites->front(), totalTime, true)
                         : book.PlayPingPongOnce(sr, *sprites, nullptr, totalTime, true);
    co_await eng::WaitWhile([chum] { return Flickbook::Instance().Playing(chum); });
}

void Fade(eng::SpriteRenderer* sr, eng::Color to, float time) {
    if (sr) Mover::Instance().FadeSRToColour(sr, to, time);
}

constexpr eng::Color kClear{1, 1, 1, 0};

// What a box not yet set up works with.
const BigBoxScripts kNoScripts;

}  // namespace

void BigBoxScript::Awake() {
    BigBoxTrans = GetObject();
    const auto renderers = GetObject()->GetComponentsInChildren<eng::SpriteRenderer>();
    BigBoxSR = !renderers.empty() ? renderers[0] : nullptr;
    BigBoxShineSR = renderers.size() > 1 ? renderers[1] : nullptr;
    BigBoxCollider = GetComponent<eng::TouchArea>();
    if (auto* label = GetObject()->GetComponentInChildren<eng::TextLabel>()) {
        BBTextTrans = label->GetObject();
        _BigBoxTextClass.SetUp(label);
    }
}

void BigBoxScript::SetAllBigBoxValues(int X, int Y, const std::string& BBName,
                                      std::shared_ptr<const BigBoxScripts> scripts, BigBoxBoolClass* bBC,
                                      const TileRecords& ListOfSingleBoxDataClasses, const std::string& scoreTextGO,
                                      int BoxWidth, int BoxHeight, bool QuickenAnimation) {
    Busy = true;
    Collaborators = std::move(scripts);
    _BigBoxBoolClass = bBC;
    SetCoordVec2(X, Y);
    Width = BoxWidth;
    Height = BoxHeight;
    ScoreTextGO = scoreTextGO;
    SetBigBoxName(BBName, BoxWidth, BoxHeight);
    StartRoutine(SummoningRoutine(QuickenAnimation));
    UpdateScore(ListOfSingleBoxDataClasses);
}

void BigBoxScript::UpgradeBox(const std::string& BoxToUpgradeTo, const TileRecords& ListOfSingleBoxDataClasses,
                              int BoxWidth, int BoxHeight, bool QuickenAnimation) {
    Busy = true;
    SetBigBoxName(BoxToUpgradeTo, BoxWidth, BoxHeight);
    StartRoutine(SummoningRoutine(QuickenAnimation));
    UpdateScore(ListOfSingleBoxDataClasses);
}

void BigBoxScript::SetBigBoxName(const std::string& BBName, int BoxWidth, int BoxHeight) {
    BigBoxName = BBName;
    Width = BoxWidth;
    Height = BoxHeight;
    BoolRange = BigBoxBoolClass::GetBoolRange(Width, Height);
    if (_BigBoxBoolClass) {
        BigBoxAnimSprites = &_BigBoxBoolClass->GetAnimSprites(Width, Height);
        BigBoxShineSprites = &_BigBoxBoolClass->GetShineSprites(Width, Height);
        SmashPE = _BigBoxBoolClass->GetSmashParticleEffect(Width, Height);
    }
    if (BigBoxCollider) {
        // The offset is measured from the anchor space's corner; the box object stands on its centre.
        const auto [offset, size] = BigBoxBoolClass::GetBigBoxCollider(Width, Height);
        BigBoxCollider->Offset = offset - eng::Vec2{Grid::HalfStep, Grid::HalfStep};
        BigBoxCollider->Size = size;
    }
    CentralisedVec = BigBoxBoolClass::GetCentralisedVec(Width, Height, BigBoxTrans->Position());
    ShakeAmount = BigBoxBoolClass::GetShakeAmount(Width, Height);
}

void BigBoxScript::UpdateScore(const TileRecords& ListOfSingleBoxDataClasses) {
    if (BBTextTrans) BBTextTrans->SetPosition(CentralisedVec);
    _BigBoxTextClass.SortTextAndScore(ListOfSingleBoxDataClasses, GetBoxMultiplier(), Width);
}

const BigBoxScripts& BigBoxScript::Scripts() const { return Collaborators ? *Collaborators : kNoScripts; }

int BigBoxScript::GetBoxMultiplier() const { return BigBoxBoolClass::GetBoxMultiplier(Width, Height); }

void BigBoxScript::SetCoordVec2(int X, int Y) {
    SelectabilityGuruScript* sgs = Scripts()._SelectabilityGuruScript.get();
    EmptySpaceScript* old = sgs->EmptySpaceSczs[ESSCoordVec2.x][ESSCoordVec2.y].get();
    if (old && old->BigBoxScriptOccupying == this) old->NullBigBoxOccupying();
    EmptySpaceScript* anchor = sgs->EmptySpaceSczs[X][Y].get();
    anchor->SetBigBoxOccupying(this);
    ESSCoordVec2 = {X, Y};
    BigBoxTrans->SetPosition(anchor->GetObject()->Position());
}

void BigBoxScript::SetCollider(bool on) {
    if (BigBoxCollider) BigBoxCollider->Enabled = on;
}

void BigBoxScript::Shake() const {
    if (CameraShakeScript* shake = Scripts()._CameraShakeScript.get()) shake->ShakeCamera(ShakeAmount);
}

void BigBoxScript::CreateSmashEffect() const {
    if (SmashPE.empty()) return;
    eng::Object* effect = CreateEffect(SmashPE, BigBoxTrans->Position());
    if (auto* scaler = effect ? effect->GetComponent<BoxPEScalerScript>() : nullptr) {
        const auto [offset, size] = BigBoxBoolClass::GetBigBoxCollider(Width, Height);
        scaler->SetSizeAndBurst({offset.x, offset.y, 0}, {size.x, size.y, 0});
    }
}

eng::Routine BigBoxScript::SummoningRoutine(bool QuickenAnimation) {
    SoundMaster::Instance().MakeBoxCreationSound(BoxCount + 4, 2, 1);
    ++BoxCount;
    // Quick when the box is about to grow again at once.
    const float frameTime = QuickenAnimation ? 0.1f : 0.2f;
    Shake();
    if (BigBoxSR) BigBoxSR->Tint = kClear;
    Fade(BigBoxSR, eng::Color::White(), kFadeInTime);
    co_await PlayOnce(BigBoxSR, BigBoxAnimSprites, frameTime, Frames::Backwards);
    co_await PlayOnce(BigBoxShineSR, BigBoxShineSprites, frameTime, Frames::PingPong);
    if (BigBoxShineSR) BigBoxShineSR->Picture = nullptr;
    Busy = false;
}

bool BigBoxScript::TapAllowed() const {
    const SelectabilityGuruScript* sgs = Scripts()._SelectabilityGuruScript.get();
    const SkillScalerScript* skill = Scripts()._SkillScalerScript.get();
    const BusyScript* busy = Scripts()._BusyScript.get();
    return !(sgs && sgs->PlayableShapeSelected) && !Busy && !DestroyingSelf && !(skill && skill->AIModeOn) &&
           !(busy && busy->BUSY);
}

void BigBoxScript::OnPointerDown() {
    if (TapAllowed()) StartRoutine(DestroySelfRoutine());
}

void BigBoxScript::BeginDestroyingSelf() { StartRoutine(DestroySelfRoutine()); }

eng::Routine BigBoxScript::DestroySelfRoutine() {
    DestroyingSelf = true;
    _BigBoxTextClass.ClearTextMesh();
    const int multiplier = GetBoxMultiplier();
    SoundMaster::Instance().MakeBoxSmashSound(multiplier, 1, 1);
    Busy = true;
    if (GameObjectiveScript* objectives = Scripts()._GameObjectiveScript.get())
        objectives->AddBox(BigBoxName, multiplier);
    Shake();
    CreateSmashEffect();

    const std::int32_t points = _BigBoxTextClass.GetBoxScore();
    if (GameObjectiveScript* objectives = Scripts()._GameObjectiveScript.get())
        objectives->CheckForHighestBoxScore(points);
    if (ScoreScript* score = Scripts()._ScoreScript.get()) score->AddPoints(points);
    if (!ScoreTextGO.empty())
        eng::Templates::Create(ScoreTextGO, CentralisedVec, nullptr)
            ->GetComponent<ScoreTextScript>()
            ->SummonText(points, CentralisedVec);

    if (BigBoxSR) BigBoxSR->Tint = eng::Color::White();
    Fade(BigBoxSR, kClear, kSmashTime);
    Fade(BigBoxShineSR, kClear, kShineFadeTime);
    co_await PlayOnce(BigBoxSR, BigBoxAnimSprites, kSmashTime, Frames::Forward);

    Busy = false;
    if (SelectabilityGuruScript* sgs = Scripts()._SelectabilityGuruScript.get())
        for (int i = 0; i < BoolRange.Width(); ++i)
            for (int j = 0; j < BoolRange.Height(); ++j)
                if (BoolRange.At(i, j)) sgs->EmptySpaceSczs[ESSCoordVec2.x + i][ESSCoordVec2.y + j]->FreeUpSpace();
    if (Scripts()._BoxCheckerScript) Scripts()._BoxCheckerScript->RemoveBigBoxFromList(this);

    SkillScalerScript* skill = Scripts()._SkillScalerScript.get();
    if (GameTowerScript* tower = skill && skill->TowerMode ? skill->GetComponent<GameTowerScript>() : nullptr) {
        const eng::Ref<GameTowerScript> watched = tower;
        tower->CreateNextTowerRow();
        while (watched && watched->Busy) co_await eng::NextFrame();
    }
    if (skill && skill->DroppingMode == 2 && skill->GameInMotion && Scripts()._BoxDropScript)
        Scripts()._BoxDropScript->DropBoxesDown(1, 0);
    if (skill) co_await ModeEffectsRoutine();
    eng::Destroy(GetObject());
}

eng::Routine BigBoxScript::ModeEffectsRoutine() {
    const SkillScalerScript* skill = Scripts()._SkillScalerScript.get();
    const BoxTier& tier = Tier();
    const int area = Width * Height;
    const int classicLevel =
        Scripts()._ClassicInGameLevelingScript ? Scripts()._ClassicInGameLevelingScript->ClassicLevel : 1;
    const bool marathon = skill->Mode == Modes::Marathon;
    // Big boxes clear belt boxes and put a star shape on the belt.
    struct BeltReward {
        int toClear = 0, shapeType = 0, strength = 0;
    } reward;
    if (skill->Mode == Modes::Classic) {
        if (tier.id == BoxTierId::Diamond) reward = {4, 2, classicLevel};
        if (tier.id == BoxTierId::Red) reward = {2, 1, classicLevel};
    } else if (marathon) {
        if (area == 36) reward = {4, 3, 5};
        if (area == 30) reward = {3, 3, 3};
        if (area == 25) reward = {2, 3, 2};
    }
    if (reward.toClear > 0 && Scripts()._ConveyorBeltScript) {
        Scripts()._ConveyorBeltScript->ClearConveyorBoxes(reward.toClear);
        co_await eng::WaitWhile(
            [this] { return Scripts()._ConveyorBeltScript && Scripts()._ConveyorBeltScript->Busy; });
        if (ConveyorBeltScript* belt = Scripts()._ConveyorBeltScript.get())
            belt->CreateSpecialBox(reward.shapeType, reward.strength);
    }
    // Read again: the belt may have kept this routine waiting for frames.
    if (SkillScalerScript* scaler = Scripts()._SkillScalerScript.get(); scaler && marathon) {
        // Every Marathon smash makes the tile values richer, the more the bigger the box.
        const int upgrades = tier.multiplier * (Width - 2) * (Height - 2);
        scaler->NOVUFromBoxes += upgrades;
        scaler->UpgradeValueChances(upgrades);
    }
}

void BigBoxScript::AITap(float TimeBetweenEachTap) { StartRoutine(AITapRoutine(TimeBetweenEachTap)); }

eng::Routine BigBoxScript::AITapRoutine(float TimeBetweenEachTap) {
    co_await eng::WaitWhile([this] { return Busy; });
    AIBusy = true;
    co_await eng::WaitSeconds(TimeBetweenEachTap);
    StartRoutine(ShineRoutine());
    co_await eng::WaitSeconds(TimeBetweenEachTap);
    StartRoutine(DestroySelfRoutine());
    co_await eng::WaitSeconds(TimeBetweenEachTap);
    AIBusy = false;
}

eng::Routine BigBoxScript::ShineRoutine() {
    SoundMaster::Instance().MakeBoxTapSound(GetBoxMultiplier(), 2, 1);
    Shake();
    CreateSmashEffect();
    co_await PlayOnce(BigBoxShineSR, BigBoxShineSprites, kShineTime, Frames::PingPong);
    if (BigBoxShineSR) BigBoxShineSR->Picture = nullptr;
}
