#include "game/gameover/GameOverTabScript.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/presentation/Fade.h"
#include "game/presentation/TweenWait.h"

namespace {
constexpr int kPanelTextOrder = 3;
}  // namespace

eng::TextLabel* PreparePanelText(eng::TextLabel* label) {
    if (!label) return nullptr;
    label->Text.clear();
    label->Colour = kClearColour;
    label->SortingOrder = kPanelTextOrder;
    return label;
}

void GameOverTabScript::Awake() {
    TabTrans = GetObject();
    TabSR = GetComponent<eng::SpriteRenderer>();
}

void GameOverTabScript::SetSizeOfTab(float Width, float Length, eng::Vec3 DestinationVec, eng::Color TabColour) {
    StartRoutine(UnfoldRoutine(Width, Length, DestinationVec, TabColour));
}

eng::Routine GameOverTabScript::UnfoldRoutine(float Width, float Length, eng::Vec3 DestinationVec,
                                              eng::Color TabColour) {
    Busy = true;
    TabSR->Size = {1, 1};
    TabSR->Tint = kClearColour;
    const int fade = FadeSprite(TabSR, TabColour, kPhaseSeconds);
    Mover::Instance().MoveToPointBounceY(TabTrans, DestinationVec, kPhaseSeconds, kDropArc);
    co_await WhileTweenRuns(fade);

    const float rate = 1 / kPhaseSeconds;
    for (float t = 0; t < 1; t += rate * eng::Time::DeltaTime()) {
        TabSR->Size = {1 + t * (Width - 1), 1};
        co_await eng::NextFrame();
    }
    for (float t = 0; t < 1; t += rate * eng::Time::DeltaTime()) {
        TabSR->Size = {Width, 1 + t * (Length - 1)};
        co_await eng::NextFrame();
    }
    TabSR->Size = {Width, Length};
    Busy = false;
}
