#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/services/AdService.h"

namespace eng {
class Object;
class SpriteRenderer;
class TextLabel;
class TouchArea;
}  // namespace eng

// The test advertisement on screen. It reports once: Skipped from its skip button during the
// countdown, Finished from its close button, which takes the skip button's place once the countdown
// is over, Failed if it goes away unanswered.
class TestAdScript : public eng::Component {
public:
    static constexpr float kSeconds = 5;
    static constexpr int kOrder = 300;
    static constexpr float kBarWidth = 4.2f;

    // Builds the advertisement over the current scene.
    static TestAdScript* Create(const std::string& gameId, bool testMode, std::function<void(eng::ShowResult)> done);

    float Remaining = kSeconds;

    void Update() override;
    void OnDestroy() override;
    void Answer(eng::ShowResult result);

private:
    // The shade and the blocker reach the edges of the window, whatever its shape.
    void FitToView();

    std::function<void(eng::ShowResult)> done_;
    eng::TouchArea* blocker_ = nullptr;
    eng::SpriteRenderer* shade_ = nullptr;
    eng::TextLabel* countdown_ = nullptr;
    eng::TextLabel* title_ = nullptr;
    eng::SpriteRenderer* bar_ = nullptr;
    eng::Object* skip_ = nullptr;
    eng::Object* close_ = nullptr;
    float pulse_ = 0;
};
