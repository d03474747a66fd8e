#include "game/progression/PauseMenuButtons.h"

#include "engine/core/Object.h"
#include "game/achievements/GameObjectiveScript.h"
#include "game/common/AssetNames.h"
#include "game/persistence/DataScript.h"
#include "game/presentation/ScreenTransitionMasterScript.h"
#include "game/progression/PauseButtonScript.h"
#include "game/progression/PauseMenuScript.h"
#include "game/progression/SkillScalerScript.h"
#include "game/setup/Master.h"
#include "game/setup/ResumeMasterScript.h"

void PauseMenuButton::SetUp(PauseMenuScript* pauseMenuScript) { _PauseMenuScript = pauseMenuScript; }

void BasicPauseResumeButton::SetUpInGeneral() { LoadPictures(AssetNames::SpriteSets::PauseResumeButtonSprites); }

void BasicPauseResumeButton::Activate() {
    if (_PauseMenuScript) _PauseMenuScript->UnSummon();
}

void BasicPauseBackToMenuScript::SetUpInGeneral() { LoadPictures(AssetNames::SpriteSets::PauseMenuButtonSprites); }

// The computer's games are not the player's, so they leave the statistics and the save alone.
void BasicPauseBackToMenuScript::Activate() {
    if (!_PauseMenuScript || _PauseMenuScript->Busy) return;
    // The paused game is the one whose pause button opened this menu.
    const BasicPauseButtonScript* pause = _PauseMenuScript->_BasicPauseButtonScript.get();
    SkillScalerScript* skill = pause ? pause->_SkillScalerScript.get() : nullptr;
    if (skill && !skill->AIModeOn) {
        if (auto* objectives = skill->GetComponent<GameObjectiveScript>()) objectives->AddReleventStatsToGlobal();
        if (DataScript::Instance) DataScript::Instance->SaveGame();
        if (ResumeMasterScript::Instance) ResumeMasterScript::Instance->Discard();
    }
    ScreenTransitionMasterScript::Instance().ChangeScene("CrateluneMenuScene");
}
