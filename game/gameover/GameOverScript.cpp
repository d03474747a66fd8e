#include "game/gameover/GameOverScript.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/achievements/GameObjectiveScript.h"
#include "game/board/ConveyorBeltScript.h"
#include "game/board/ConveyorBoxScript.h"
#include "game/board/EmptySpaceScript.h"
#include "game/board/NextShapeCreatorScript.h"
#include "game/board/PlayableShapeScript.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/board/SingleBoxScript.h"
#include "game/boxes/BigBoxScript.h"
#include "game/boxes/BoxCheckerScript.h"
#include "game/boxes/ScoreScript.h"
#include "game/common/AssetNames.h"
#include "game/gameover/CrateluneGameLootScript.h"
#include "game/gameover/CrateluneGameOverScript.h"
#include "game/gameover/GameOverContinueMenuScript.h"
#include "game/persistence/DataScript.h"
#include "game/presentation/MusicMaster.h"
#include "game/presentation/TweenWait.h"
#include "game/progression/SkillScalerScript.h"
#include "game/setup/BaseUIScript.h"
#include "game/setup/BusyScript.h"
#include "game/setup/ResumeMasterScript.h"

void GameOverScript::Awake() {
    _BoxCheckerScript = GetComponent<BoxCheckerScript>();
    _SelectabilityGuruScript = GetComponent<SelectabilityGuruScript>();
    _NextShapeCreatorScript = GetComponent<NextShapeCreatorScript>();
    _GameObjectiveScript = GetComponent<GameObjectiveScript>();
    _BusyScript = GetComponent<BusyScript>();
    _SkillScalerScript = GetComponent<SkillScalerScript>();
}

void GameOverScript::SetScripts(ConveyorBeltScript* conveyorBeltScript, BaseUIScript* baseUIScript) {
    _ConveyorBeltScript = conveyorBeltScript;
    _BaseUIScript = baseUIScript;
}

void GameOverScript::StartGameOver() {
    if (GameOverOccuring) return;
    GameOverOccuring = true;
    MusicMaster::Instance().MakeMusicQuieter();
    SkillScalerScript& skill = *_SkillScalerScript;
    const int shapesPlayed = _GameObjectiveScript->GetShapesPlayed();
    if (!skill.ContinueAvailable || skill.AIModeOn || shapesPlayed <= kShapesBeforeContinue) {
        ActualGameOver();
        return;
    }
    skill.ContinueAvailable = false;
    skill.GamePaused = true;
    auto* menu = eng::Templates::Create(AssetNames::Templates::GameOverContinueMenuGO)
                     ->GetComponent<GameOverContinueMenuScript>();
    menu->SetUp(this);
    menu->Summon();
}

void GameOverScript::ActualGameOver() {
    // The game is over for good: there is nothing left to resume.
    if (ResumeMasterScript::Instance && !_SkillScalerScript->AIModeOn) ResumeMasterScript::Instance->Discard();
    std::vector<eng::Ref<ConveyorBoxScript>> beltBoxes;
    if (_ConveyorBeltScript) beltBoxes = _ConveyorBeltScript->_ConveyorBoxScripts;
    std::vector<eng::Ref<PlayableShapeScript>> slots;
    slots.assign(_NextShapeCreatorScript->_PlayableShapeScripts.begin(),
                 _NextShapeCreatorScript->_PlayableShapeScripts.end());
    StartRoutine(GameOverRoutine(_BoxCheckerScript->BigBoxList, std::move(beltBoxes), std::move(slots)));
}

eng::Routine GameOverScript::GameOverRoutine(std::vector<eng::Ref<BigBoxScript>> boxes,
                                             std::vector<eng::Ref<ConveyorBoxScript>> beltBoxes,
                                             std::vector<eng::Ref<PlayableShapeScript>> slots) {
    if (_BaseUIScript) _BaseUIScript->CreateExplosion();
    BusyScript* busy = _BusyScript;
    co_await eng::WaitWhile([busy] { return busy->BUSY; });
    _SkillScalerScript->StopGame();

    co_await FallBeltBoxes(std::move(beltBoxes));
    co_await SmashBoxes(std::move(boxes));
    co_await FallLooseTiles();
    co_await FallSlotShapes(std::move(slots));
    co_await eng::WaitSeconds(kBeforeBoardDrops);

    if (_BaseUIScript) _BaseUIScript->DropDown();
    auto* screen = eng::Templates::Create(GameOverScreenGO)->GetComponent<CrateluneGameOverScript>();
    const std::int32_t score = _BoxCheckerScript->_ScoreScript ? _BoxCheckerScript->_ScoreScript->ActualScore : 0;
    // The computer's games are not the player's: they stay out of the statistics and the save.
    if (!_SkillScalerScript->AIModeOn) {
        _GameObjectiveScript->AddReleventStatsToGlobal();
        if (DataScript::Instance) DataScript::Instance->SaveGame();
    }
    // The screen just made carries the loot.
    CrateluneGameLootScript& loot = CrateluneGameLootScript::Instance();
    loot.DissolvePrizeTickers();
    screen->StartGameOver(score, loot.ZCoins, loot.Meters, loot.Cards, _SkillScalerScript);
}

eng::Routine GameOverScript::FallBeltBoxes(std::vector<eng::Ref<ConveyorBoxScript>> beltBoxes) {
    for (const auto& box : beltBoxes) {
        if (!box) continue;
        while (box && box->Busy) co_await eng::NextFrame();
        if (!box) continue;
        if (_ConveyorBeltScript) _ConveyorBeltScript->ReleaseBox(box.get());
        DropSingleThingAndBounce(box->GetObject());
        co_await eng::WaitSeconds(kPause);
    }
}

eng::Routine GameOverScript::SmashBoxes(std::vector<eng::Ref<BigBoxScript>> boxes) {
    for (const auto& box : boxes) {
        if (!box || box->DestroyingSelf) continue;
        while (box && box->Busy) co_await eng::NextFrame();
        if (!box || box->DestroyingSelf) continue;
        box->BeginDestroyingSelf();
        co_await eng::WaitSeconds(kPause);
    }
}

eng::Routine GameOverScript::FallLooseTiles() {
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            eng::Ref<EmptySpaceScript> space = _SelectabilityGuruScript->EmptySpaceSczs[x][y];
            if (!space || !space->Occupied || space->Boxed) continue;
            while (space && space->Busy) co_await eng::NextFrame();
            if (!space || !space->GetSBSOccupying()) continue;
            DropSingleThingAndBounce(space->GetSBSOccupying()->GetObject());
            co_await eng::WaitSeconds(kPause);
        }
    }
}

eng::Routine GameOverScript::FallSlotShapes(std::vector<eng::Ref<PlayableShapeScript>> slots) {
    for (const auto& shape : slots) {
        if (shape) {
            while (shape && shape->Busy) co_await eng::NextFrame();
            if (shape) DropSingleThingAndBounce(shape->GetObject());
        }
        co_await eng::WaitSeconds(kPause);
    }
}

void GameOverScript::DropSingleThingAndBounce(eng::Object* DroppyTrans) {
    StartRoutine(DropSingleThingAndBounceRoutine(DroppyTrans));
}

eng::Routine GameOverScript::DropSingleThingAndBounceRoutine(eng::Ref<eng::Object> DroppyTrans) {
    if (!DroppyTrans) co_return;
    const eng::Vec3 at = DroppyTrans->Position();
    const int fall = Mover::Instance().MoveToPointAccelerate(DroppyTrans.get(), {at.x, BottomY, at.z}, kFallSpeed,
                                                             kFallAcceleration, kFallTopSpeed);
    co_await WhileTweenRuns(fall);
    if (!DroppyTrans) co_return;
    Mover& mover = Mover::Instance();
    const eng::Vec3 landed = DroppyTrans->Position();
    const float a = eng::Random::Range(-1.0f, 1.0f);
    const float b = eng::Random::Range(-2.0f, -0.5f);
    const int hop = mover.MoveToPointBounceY(DroppyTrans.get(), {landed.x + a, landed.y + b, landed.z}, kHopSeconds, 1);
    mover.BoinkToSize(DroppyTrans.get(), {0, 0, 0}, kHopSeconds, 1.25f, 0.5f);
    co_await WhileTweenRuns(hop);
    if (DroppyTrans) eng::Destroy(DroppyTrans.get());
}
