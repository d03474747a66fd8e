#include "game/boxes/ChancellorOfTheBoxCheckerScript.h"

#include "game/board/NextShapeCreatorScript.h"
#include "game/boxes/BoxCheckerScript.h"
#include "game/boxes/BoxEvolutionScript.h"
#include "game/progression/GameTowerScript.h"
#include "game/progression/SkillScalerScript.h"

void ChancellorOfTheBoxCheckerScript::Awake() {
    _SkillScalerScript = GetComponent<SkillScalerScript>();
    _BoxEvolutionScript = GetComponent<BoxEvolutionScript>();
    _BoxCheckerScript = GetComponent<BoxCheckerScript>();
    _NextShapeCreatorScript = GetComponent<NextShapeCreatorScript>();
    _GameTowerScript = GetComponent<GameTowerScript>();
}

void ChancellorOfTheBoxCheckerScript::CheckAllBoxRelatedThings(bool CheckTower) {
    if (Busy) return;
    Busy = true;
    StartRoutine(CheckAllBoxRelatedThingsRoutine(CheckTower));
}

eng::Routine ChancellorOfTheBoxCheckerScript::CheckAllBoxRelatedThingsRoutine(bool CheckTower) {
    if (CheckTower && _SkillScalerScript->TowerMode && _GameTowerScript) {
        _GameTowerScript->CreateNextTowerRow();
        co_await eng::WaitWhile([this] { return _GameTowerScript->Busy; });
    }
    // First let the standing box take in what the last move completed, then look for a new box,
    // then let a box just formed grow over the filled area it was found in.
    _BoxEvolutionScript->CheckBoxEvolution();
    co_await eng::WaitWhile([this] { return _BoxEvolutionScript->Busy; });
    _BoxCheckerScript->CheckAllBoxes();
    co_await eng::WaitWhile([this] { return _BoxCheckerScript->Busy; });
    _BoxEvolutionScript->CheckBoxEvolution();
    co_await eng::WaitWhile([this] { return _BoxEvolutionScript->Busy; });
    if (_SkillScalerScript->AIModeOn) {
        _NextShapeCreatorScript->CheckForBusyShapes();
        co_await eng::WaitWhile([this] { return _NextShapeCreatorScript->ShapesAreBusy; });
    }
    Busy = false;
}
