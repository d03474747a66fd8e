#include "game/presentation/ScreenTransitionerTwoScript.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/Fade.h"
#include "game/presentation/Mover.h"
#include "game/presentation/TweenWait.h"

void ScreenTransitionerTwoScript::Awake() {
    const auto renderers = GetObject()->GetComponentsInChildren<eng::SpriteRenderer>();
    if (renderers.size() >= 2) {
        LeftScreenSR = renderers[0];
        RightScreenSR = renderers[1];
        LeftScreenTrans = renderers[0]->GetObject();
        RightScreenTrans = renderers[1]->GetObject();
    }
    FitToView();
}

void ScreenTransitionerTwoScript::Update() { FitToView(); }

// The design view is covered at scale 1; a wider or taller window scales the whole wipe up so
// that the closed panels still cover it and the parked ones lie outside it.
void ScreenTransitionerTwoScript::FitToView() {
    const eng::Vec2 screen = eng::Engine::Get().GetPlatform().ScreenSize();
    const float ppu = eng::Camera::PixelsPerUnit(screen);
    if (ppu <= 0) return;
    const float halfWidth = screen.x / ppu / 2, halfHeight = screen.y / ppu / 2;
    const float scale = std::max({1.f, halfWidth / (kParkedX - kPanelOverlap), halfHeight / kPanelHalfHeight});
    GetObject()->LocalScale = {scale, scale, 1};
}

void ScreenTransitionerTwoScript::Place(float leftX, float rightX, eng::Color tint) {
    if (eng::Object* left = LeftScreenTrans.get()) left->LocalPosition = {leftX, 0, kZ};
    if (eng::Object* right = RightScreenTrans.get()) right->LocalPosition = {rightX, 0, kZ};
    if (eng::SpriteRenderer* left = LeftScreenSR.get()) left->Tint = tint;
    if (eng::SpriteRenderer* right = RightScreenSR.get()) right->Tint = tint;
}

void ScreenTransitionerTwoScript::CloseScene() { StartRoutine(CloseSceneRoutine()); }

void ScreenTransitionerTwoScript::OpenScene() { StartRoutine(OpenSceneRoutine()); }

eng::Routine ScreenTransitionerTwoScript::CloseSceneRoutine() {
    ScreenTransitioningInProgress = true;
    closing_ = true;
    Place(-kParkedX, kParkedX, kClearColour);
    Mover& mover = Mover::Instance();
    const int leftMove = mover.MoveToPointLocal(LeftScreenTrans.get(), {kClosedX, 0, kZ}, kMoveTime);
    mover.MoveToPointLocal(RightScreenTrans.get(), {kClosedX, 0, kZ}, kMoveTime);
    FadeSprite(LeftScreenSR.get(), eng::Color::White(), kFadeTime);
    FadeSprite(RightScreenSR.get(), eng::Color::White(), kFadeTime);
    co_await WhileTweenRuns(leftMove);
    ScreenTransitioningInProgress = false;
}

eng::Routine ScreenTransitionerTwoScript::OpenSceneRoutine() {
    ScreenTransitioningInProgress = true;
    closing_ = false;
    Place(kClosedX, kClosedX, eng::Color::White());
    Mover& mover = Mover::Instance();
    const int leftMove = mover.MoveToPointLocal(LeftScreenTrans.get(), {-kParkedX, 0, kZ}, kMoveTime);
    mover.MoveToPointLocal(RightScreenTrans.get(), {kParkedX, 0, kZ}, kMoveTime);
    co_await eng::WaitSeconds(kFadeDelay);
    FadeSprite(LeftScreenSR.get(), kClearColour, kFadeTime);
    FadeSprite(RightScreenSR.get(), kClearColour, kFadeTime);
    co_await WhileTweenRuns(leftMove);
    ScreenTransitioningInProgress = false;
    eng::Destroy(GetObject());
}
