#include "game/gameover/CrateluneGameOverScript.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "game/common/Modes.h"
#include "game/gameover/GameOverHintScript.h"
#include "game/gameover/GameOverModeScript.h"
#include "game/gameover/GameOverScoresScript.h"
#include "game/persistence/DataScript.h"
#include "game/presentation/BackgroundAnimatorScript.h"
#include "game/presentation/ScreenTransitionMasterScript.h"
#include "game/presentation/WatchCaptions.h"
#include "game/progression/SkillScalerScript.h"
#include "game/setup/Master.h"

namespace {

void Save() {
    if (DataScript::Instance) DataScript::Instance->SaveGame();
}

}  // namespace

void CrateluneGameOverScript::StartGameOver(std::int32_t Score, std::int32_t, std::int32_t, std::int32_t,
                                            SkillScalerScript* skillScalerScript) {
    _SkillScalerScript = skillScalerScript;
    Master* master = Master::Instance;
    const std::string mode = master ? master->ModeSetForGame : std::string();
    if (mode == Modes::Tutorial00 || mode == Modes::Tutorial01) {
        Save();
        ScreenTransitionMasterScript::Instance().ChangeScene("CrateluneMenuScene");
    } else if (mode == Modes::Practice) {
        // The game's statistics were added by game over already.
        Save();
        master->ModeSetForGame = std::string(Modes::Classic);
        ScreenTransitionMasterScript::Instance().ChangeScene("MainGame");
    } else {
        // A watched game's final score stands on this backdrop too, the board having dropped away.
        if (auto* backdrop = GetObject()->GetComponentInChildren<BackgroundAnimatorScript>())
            backdrop->ChooseBackground(mode);
        if (skillScalerScript && skillScalerScript->AIModeOn)
            StartRoutine(WatchEndingRoutine(Score));
        else
            StartRoutine(GameOverRoutine(Score));
    }
}

eng::Routine CrateluneGameOverScript::WatchEndingRoutine(std::int32_t Score) {
    WatchCaptions::ShowFinalScore(Score);
    co_await eng::WaitSeconds(WatchCaptions::kFinalScoreSeconds);
    ScreenTransitionMasterScript::Instance().ChangeScene("CrateluneMenuScene");
}

eng::Routine CrateluneGameOverScript::GameOverRoutine(std::int32_t Score) {
    eng::Templates::Create(GameModeGO)->GetComponent<GameOverModeScript>()->Summon();
    co_await eng::WaitSeconds(kPanelPause);
    eng::Templates::Create(ScoresGO)->GetComponent<GameOverScoresScript>()->Summon(Score);
    co_await eng::WaitSeconds(kPanelPause);
    eng::Templates::Create(HintsGO)->GetComponent<GameOverHintScript>()->Summon();
}
