#include "game/boxes/ChancellorOfTheBoxCheckerScript.h"

#include "game/board/NextShapeCreatorScript.h"
#include "game/boxes/BoxCheckerScript.h"
#include "game/boxes/BoxEvolutionScript.h"
#include "game/progression/SkillScalerScript.h"

void ChancellorOfTheBoxCheckerScript::Awake() {
    _SkillScalerScript = GetComponent<SkillScalerScript>();
    _BoxEvolutionScript = GetComponent<BoxEvolutionScript>();
    _BoxCheckerScript = GetComponent<BoxCheckerScript>();
    _NextShapeCreatorScript = GetComponent<NextShapeCreatorScript>();
}

void ChancellorOfTheBoxCheckerScript::CheckAllBoxRelatedThings(bool) {
    if (Busy) return;
    Busy = true;
    StartRoutine(CheckAllBoxRelatedThingsRoutine());
}

eng::Routine ChancellorOfTheBoxCheckerScript::CheckAllBoxRelatedThingsRoutine() {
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
