#include "game/achievements/GameObjectiveScript.h"

#include <algorithm>

#include "engine/core/Templates.h"
#include "game/achievements/AchievementMasterScript.h"
#include "game/achievements/ObjectiveCompleteScript.h"
#include "game/achievements/ObjectiveWatchers.h"
#include "game/boxes/ScoreScript.h"
#include "game/common/BoxTiers.h"
#include "game/common/Modes.h"
#include "game/persistence/DataScript.h"
#include "game/persistence/GlobalScript.h"
#include "game/progression/ClassicInGameLevelingScript.h"
#include "game/progression/SkillScalerScript.h"
#include "game/setup/Master.h"

void GameObjectiveScript::Awake() {
    _SkillScalerScript = GetComponent<SkillScalerScript>();
    _ClassicInGameLevelingScript = GetComponent<ClassicInGameLevelingScript>();
}

void GameObjectiveScript::AddBox(const std::string&, int BoxMultiplier) {
    if (_SkillScalerScript->AIModeOn) return;
    const BoxTier* tier = TierOfMultiplier(BoxMultiplier);
    if (!tier) return;
    switch (tier->id) {
        case BoxTierId::Wooden:
            AddWoodenBox();
            break;
        case BoxTierId::Steel:
            AddSteelBox();
            break;
        case BoxTierId::Red:
            AddRedBox();
            break;
        case BoxTierId::Diamond:
            AddDiamondBox();
            break;
    }
}

void GameObjectiveScript::AddDiamondBox() {
    Count(DiamondBoxesCollected);
    if (GlobalScript* global = GlobalScript::Instance)
        global->HighestNumberOfDiamondBoxesInOneGame =
            std::max(global->HighestNumberOfDiamondBoxesInOneGame, DiamondBoxesCollected);
}

void GameObjectiveScript::CheckForHighestBoxScore(int BoxScore) {
    if (BoxScore <= HighestScoreFromOneBox) return;
    HighestScoreFromOneBox = BoxScore;
    if (GlobalScript::Instance) GlobalScript::Instance->CheckBoxScore(BoxScore);
}

void GameObjectiveScript::SetUpObjectives(ScoreScript* scoreScript) {
    _ScoreScript = scoreScript;
    if (_SkillScalerScript->AIModeOn || !Master::Instance) return;
    const std::string& mode = Master::Instance->ModeSetForGame;
    if (mode == Modes::Classic) StartClassicAchievementsChecker();
    else if (mode == Modes::Marathon) StartMarathonAchievementsChecker();
}

void GameObjectiveScript::StartClassicAchievementsChecker() {
    for (const ObjectiveWatcher* watcher : ClassicWatchers()) StartRoutine(AchievementRoutine(watcher));
}

void GameObjectiveScript::StartMarathonAchievementsChecker() {
    for (const ObjectiveWatcher* watcher : MarathonWatchers()) StartRoutine(AchievementRoutine(watcher));
}

void GameObjectiveScript::AddReleventStatsToGlobal() {
    GlobalScript* global = GlobalScript::Instance;
    if (!global) return;
    global->AddBoxes(WoodenBoxesCollected, SteelBoxesCollected, RedBoxesCollected, DiamondBoxesCollected);
    global->AddShapes(ShapesPlayed);
    global->AddTimePlayed(GameTime(), _SkillScalerScript->Mode);
    global->AddGamePlayed();
    global->AddScore(GameScore());
}

void GameObjectiveScript::CreateOJCompleteGO(const std::string& AchievementString) {
    const std::string text = Master::FixStringLineLength(AchievementString, kMessageLineLength);
    eng::Object* box = eng::Templates::Create(AchievementCompleteGO);
    const eng::Vec3 target{0, kFirstBoxY - kBoxSpacing * static_cast<float>(OJCompletesInPlay), kBoxZ};
    box->GetComponent<ObjectiveCompleteScript>()->SummonOCBox(text, target, this);
    ++OJCompletesInPlay;
}

std::int32_t GameObjectiveScript::GameScore() const { return _ScoreScript ? _ScoreScript->ActualScore : 0; }

std::int32_t GameObjectiveScript::StageReached() const { return _ClassicInGameLevelingScript->ClassicLevel; }

float GameObjectiveScript::GameTime() const { return _SkillScalerScript->GameTimer; }

bool GameObjectiveScript::GameInMotion() const { return _SkillScalerScript->GameInMotion; }

eng::Routine GameObjectiveScript::AchievementRoutine(const ObjectiveWatcher* watcher) {
    // Each pass is one level: once it is awarded, the next level is watched from the same frame.
    for (;;) {
        AchievementMasterScript* achievements = AchievementMasterScript::Instance;
        double target = 0;
        if (!achievements || !watcher->TargetFor(achievements->GetINTERNALAwardInt(watcher->TabInt), target))
            co_return;
        while (watcher->Measure(*this) < target && GameInMotion()) co_await eng::NextFrame();
        if (!GameInMotion()) co_return;

        if (!AchievementMasterScript::Instance) co_return;
        AchievementMasterScript::Instance->AddINTERNALAward(watcher->TabInt);
        CreateOJCompleteGO(watcher->MessageFor(target));
        if (DataScript::Instance) DataScript::Instance->SaveGame();
    }
}
