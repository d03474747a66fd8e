#pragma once
#include "engine/core/Component.h"

// A press effect: its frames play out and back once, then the object goes.
class FizzyCircleScript : public eng::Component {
public:
    static constexpr float kTimePerFrame = 0.05f;

    void Awake() override;

private:
    eng::Routine FizzRoutine();
};
