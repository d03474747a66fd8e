#include "game/setup/GameOrganiserScript.h"

#include "engine/core/Templates.h"
#include "game/achievements/GameObjectiveScript.h"
#include "game/board/ConveyorBeltScript.h"
#include "game/board/CreateEmptySpacesScript.h"
#include "game/board/NextShapeCreatorScript.h"
#include "game/common/AssetNames.h"
#include "game/common/Modes.h"
#include "game/presentation/MusicMaster.h"
#include "game/presentation/ScreenTransitionMasterScript.h"
#include "game/progression/GameTowerScript.h"
#include "game/progression/PauseButtonScript.h"
#include "game/progression/SkillScalerScript.h"
#include "game/progression/TutorialTowerClass.h"
#include "game/setup/BaseUIScript.h"
#include "game/setup/Master.h"
#include "game/setup/ResumeGame.h"
#include "game/setup/ResumeMasterScript.h"
#include "game/setup/UIKeeperScript.h"
#include "game/tutorial/TutorialCreaterScript.h"

void GameOrganiserScript::Awake() {
    _NextShapeCreatorScript = GetComponent<NextShapeCreatorScript>();
    _SkillScalerScript = GetComponent<SkillScalerScript>();
    _UIKeeperScript = GetComponent<UIKeeperScript>();
    _CreateEmptySpacesScript = GetComponent<CreateEmptySpacesScript>();
    _GameTowerScript = GetComponent<GameTowerScript>();
}

void GameOrganiserScript::StartGame() { StartRoutine(StartGameRoutine()); }

// Read before the level reset, which turns the watch modes into their plain modes.
void GameOrganiserScript::StartMusic() {
    MusicMaster& music = MusicMaster::Instance();
    const std::string& mode = Master::Instance ? Master::Instance->ModeSetForGame : std::string();
    if (mode == Modes::Classic || mode == Modes::ClassicAIMode || mode == Modes::Marathon ||
        mode == Modes::MarathonAIMode) {
        music.SetUpClassicMusic();
        music.GetClassicMusic(1);
    } else {
        music.GetMainGameMusic();
    }
}

std::optional<std::array<bool, 3>> GameOrganiserScript::SetUpTower() {
    if (!_SkillScalerScript->TowerMode) return std::nullopt;
    auto* creater = GetComponent<TutorialCreaterScript>();
    if (!creater) return std::nullopt;
    std::shared_ptr<TutorialTowerClass> tower = creater->GetTutorialClass(_SkillScalerScript->Mode);
    // A fixed-number game of exactly the tower's shapes.
    _SkillScalerScript->NumberOfShapesBeforeGameOver = static_cast<int>(tower->Shapes.size());
    _GameTowerScript->CreateList(tower);
    return tower->LockedShapeBools;
}

// A game chosen to be resumed is rebuilt as it was kept; any other new game of the player's own
// modes replaces the kept one.
std::optional<ResumeState> GameOrganiserScript::TakeResume() const {
    ResumeMasterScript* keeper = ResumeMasterScript::Instance;
    const std::string mode = Master::Instance ? Master::Instance->ModeSetForGame : std::string();
    if (!keeper) return std::nullopt;
    std::optional<ResumeState> resume = keeper->TakeChosen(mode);
    if (!resume && ResumeGame::KeptMode(mode)) keeper->Discard();
    return resume;
}

eng::Routine GameOrganiserScript::StartGameRoutine() {
    const std::optional<ResumeState> resume = TakeResume();
    _BaseUIScript = eng::Templates::Create(AssetNames::Templates::BaseGO)->GetComponent<BaseUIScript>();
    ScreenTransitionMasterScript& transition = ScreenTransitionMasterScript::Instance();
    transition.OpenScene();
    StartMusic();
    // The grid waits for the wipe to open, and one more frame.
    co_await eng::WaitWhile([&transition] { return transition.ScreenTransitioning; });
    co_await eng::NextFrame();

    _CreateEmptySpacesScript->CreateEmptySpaces(_BaseUIScript->GetTrans());
    co_await eng::WaitWhile([this] { return _CreateEmptySpacesScript->Busy; });

    // The level reset may rewrite the mode, and everything after it reads the settings it made.
    _SkillScalerScript->ResetLevel();
    const std::optional<std::array<bool, 3>> locked = SetUpTower();
    if (resume)
        _SkillScalerScript->DecideIfItsPracticeMode(resume->PracticeStep, resume->PracticeShapesAtThirdTip);
    else
        _SkillScalerScript->DecideIfItsPracticeMode();
    _UIKeeperScript->CreateUI(_BaseUIScript.get());
    if (resume) ResumeGame::LayBoard(*GetObject(), *resume);

    _ConveyorBeltScript = _NextShapeCreatorScript->CreateInitialNextShapes(_BaseUIScript->GetTrans(), locked, !resume);
    co_await eng::WaitWhile([this] { return _NextShapeCreatorScript->Busy; });
    if (resume) ResumeGame::DealShapes(*GetObject(), *resume);

    // A resumed game waits for the player's tap, with its clocks held from the start.
    if (resume) _SkillScalerScript->GamePaused = true;
    _SkillScalerScript->PutGameInMotion(_GameTowerScript);
    co_await eng::WaitUntil([this] { return _SkillScalerScript->GameInMotion; });
    if (resume) {
        ResumeGame::ApplyRules(*GetObject(), *resume);
        _SkillScalerScript->GamePaused = false;
        // Practice has no pause menu: it waits for the player's move anyway.
        if (BasicPauseButtonScript* pause = _SkillScalerScript->_BasicPauseButtonScript.get()) pause->Pause();
    }

    GetComponent<GameObjectiveScript>()->SetUpObjectives(_UIKeeperScript->_ScoreScript.get());

    if (!_SkillScalerScript->SetNumberOfBoxes) _ConveyorBeltScript->StartTimer();
}
