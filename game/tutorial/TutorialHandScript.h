#pragma once
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Object;
class SpriteRenderer;
}  // namespace eng

// The scripted tutorials' drawn hand: it fades in, acts out one gesture on the board (a drag, a
// tap or a double tap) and fades away, removing itself.
class TutorialHandScript : public eng::Component {
public:
    static constexpr float kFadeSeconds = 0.15f;
    static constexpr float kLeadIn = 0.5f;
    static constexpr float kDragFrameSeconds = 0.1f;
    static constexpr float kDragHold = 0.5f;
    static constexpr float kDragSeconds = 0.75f;
    static constexpr float kTapFrameSeconds = 0.05f;

    eng::Object* HandTrans = nullptr;
    eng::SpriteRenderer* HandSR = nullptr;
    const eng::Sprite* UpSprite = nullptr;
    const eng::Sprite* DownSprite = nullptr;
    eng::SpriteSet BeginDragSprites;
    eng::SpriteSet DragSprites;
    eng::SpriteSet TapSprites;
    eng::SpriteSet SecondTapSprites;

    void Awake() override;

    void BeginDragging(eng::Vec3 StartVec, eng::Vec3 EndVec);
    void SingleTap(eng::Vec3 StartVec);
    void DoubleTap(eng::Vec3 StartVec);

    // "drag", "tap" or "doubleTap" once a gesture has begun; empty before.
    const std::string& Gesture() const { return gesture_; }

private:
    void Begin(const char* gesture, eng::Vec3 at);
    eng::Routine DragRoutine(eng::Vec3 EndVec);
    eng::Routine TapRoutine(bool twice);
    eng::Routine PressOnce(const eng::SpriteSet& frames);
    eng::Routine FadeOutAndRemove();

    std::string gesture_;
};
