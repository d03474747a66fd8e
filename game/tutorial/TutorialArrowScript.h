#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Object;
class SpriteRenderer;
}  // namespace eng

// One pointer of a quick message: it nudges continuously, flies from the message to where it
// points from and turns to face its target; it fades away with its message.
class TutorialArrowScript : public eng::Component {
public:
    static constexpr float kFlySeconds = 0.5f;
    static constexpr float kFrameSeconds = 0.25f;
    static constexpr float kFadeSeconds = 0.25f;

    eng::Object* ArrowTrans = nullptr;
    eng::SpriteRenderer* ArrowSR = nullptr;
    // Where it was sent and its turn about z there, in degrees.
    eng::Vec3 Destination;
    float EulerZ = 0;

    void Awake() override;
    void FlyTo(eng::Vec3 DestinationVec, float Z);
    void FadeAway();
    bool Fading() const { return fading_; }

private:
    eng::Routine FadeAwayRoutine();

    bool fading_ = false;
};
