#pragma once
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"

namespace eng {
class SpriteMask;
class SpriteRenderer;
}  // namespace eng

// The level change's backdrop reveal: a still of the old backdrop, drawn only inside a mask
// whose frames open a growing hole onto the new backdrop behind it. Removes itself when done.
class ClassicBackGroundScreenTransitionScript : public eng::Component {
public:
    static constexpr float kTimePerFrame = 0.05f;

    eng::Ref<eng::SpriteRenderer> TransitionSR;
    eng::Ref<eng::SpriteMask> TransitionSM;
    eng::SpriteSet TransitionSprites;
    bool Busy = false;

    void Awake() override;
    // Shows BaseSprite under the first mask frame and plays the frames.
    void BeginTransition(const eng::Sprite* BaseSprite);
    // The mask frame now shown.
    int FrameIndex() const { return frame_; }

private:
    eng::Routine TransitionRoutine();

    int frame_ = 0;
};
