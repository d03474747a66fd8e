#pragma once
#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"

class PlayableShapeScript;
namespace eng {
class TouchArea;
}

// A touch area under a slot: a touch going down on it picks the slot's shape up, so that a tap
// turns the shape in the area's direction and a drag places it.
class SpecificShapeRotaterScript : public eng::Component {
public:
    eng::Ref<PlayableShapeScript> _PlayableShapeScript;
    bool Clockwise = true;
    bool Locked = false;

    void Awake() override;
    void SetUp(PlayableShapeScript* playableShapeScript, bool clockwise);
    void SetBoxCollider(bool BeActive);
    void OnPointerDown() override;

private:
    eng::TouchArea* Collider = nullptr;
};
