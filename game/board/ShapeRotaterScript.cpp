#include "game/board/ShapeRotaterScript.h"

#include "engine/input/TouchArea.h"
#include "game/board/PlayableShapeScript.h"

void SpecificShapeRotaterScript::Awake() { Collider = GetComponent<eng::TouchArea>(); }

void SpecificShapeRotaterScript::SetUp(PlayableShapeScript* playableShapeScript, bool clockwise) {
    _PlayableShapeScript = playableShapeScript;
    Clockwise = clockwise;
}

void SpecificShapeRotaterScript::SetBoxCollider(bool BeActive) {
    if (Collider) Collider->Enabled = BeActive;
}

void SpecificShapeRotaterScript::OnPointerDown() {
    if (PlayableShapeScript* shape = _PlayableShapeScript.get()) shape->MoveToMouseThenRotate(Clockwise);
}
