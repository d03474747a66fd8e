#include "game/progression/GameOverScript.h"

#include "game/achievements/GameObjectiveScript.h"
#include "game/board/ConveyorBeltScript.h"
#include "game/progression/SkillScalerScript.h"
#include "game/setup/BaseUIScript.h"

void GameOverScript::Awake() { _SkillScalerScript = GetComponent<SkillScalerScript>(); }

void GameOverScript::SetScripts(ConveyorBeltScript* conveyorBeltScript, BaseUIScript* baseUIScript) {
    _ConveyorBeltScript = conveyorBeltScript;
    _BaseUIScript = baseUIScript;
}

void GameOverScript::StartGameOver() {
    if (GameOverOccuring) return;
    GameOverOccuring = true;
    _SkillScalerScript->StopGame();
    if (auto* objectives = GetComponent<GameObjectiveScript>()) objectives->AddReleventStatsToGlobal();
}
