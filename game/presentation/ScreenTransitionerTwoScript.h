#pragma once
#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"

namespace eng {
class Object;
class SpriteRenderer;
}  // namespace eng

// The wipe between scenes: two panels that slide in from the sides and meet in the middle
// (closing), or part from the middle and fade (opening). The panels' x is local to the wipe,
// which sits on the camera and grows with a window wider or taller than the design view.
class ScreenTransitionerTwoScript : public eng::Component {
public:
    static constexpr float kParkedX = 5;  // left panel at -kParkedX, right at +kParkedX
    static constexpr float kClosedX = 0;
    static constexpr float kZ = 10;
    static constexpr float kMoveTime = 0.5f;
    static constexpr float kFadeTime = 0.25f;
    static constexpr float kFadeDelay = 0.25f;  // opening: the panels fade once half way out
    // The panels' art: each covers this much beside its inner edge, and half this height.
    static constexpr float kPanelWidth = 5.2f;
    static constexpr float kPanelHalfHeight = 6;
    static constexpr float kPanelOverlap = 0.1f;  // past the middle, so the closed halves leave no seam

    eng::Ref<eng::SpriteRenderer> LeftScreenSR, RightScreenSR;
    eng::Ref<eng::Object> LeftScreenTrans, RightScreenTrans;
    bool ScreenTransitioningInProgress = false;

    void Awake() override;
    void Update() override;

    void CloseScene();
    void OpenScene();
    // Whether it is closing or opening; closing until it has opened once.
    bool Closing() const { return closing_; }

private:
    eng::Routine CloseSceneRoutine();
    eng::Routine OpenSceneRoutine();
    void FitToView();
    void Place(float leftX, float rightX, eng::Color tint);

    bool closing_ = true;
};
