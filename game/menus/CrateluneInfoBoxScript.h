#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace eng {
class Object;
class Renderer;
class SpriteRenderer;
class TextLabel;
}  // namespace eng

// The statistics and credits box: a panel that unfolds to its width and then its height, shows
// the lifetime statistics, turns to the credits on a tap and folds away on the next.
class CrateluneInfoBoxScript : public eng::Component {
public:
    static constexpr int kPanelOrder = 19;
    static constexpr int kTextOrder = 20;
    static constexpr float kFadeSeconds = 0.25f;
    // The fold runs on t, which moves by this many times the frame duration each frame.
    static constexpr float kFoldSpeed = 2;
    static constexpr float kFoldedSide = 1;
    static constexpr float kWidthGrowth = 3.5f;
    static constexpr float kHeightGrowth = 5.5f;
    static constexpr float kBounceSeconds = 0.25f;
    static constexpr float kBounceAmplification = 1.1f;
    static constexpr float kBounceFirst = 0.25f;

    eng::Object* BoxTrans = nullptr;
    eng::SpriteRenderer* BoxSR = nullptr;
    eng::TextLabel* BoxTM = nullptr;
    eng::Renderer* BoxMR = nullptr;
    bool Dissolving = false;
    bool Showing = false;
    std::string SlideString;
    bool Busy = false;
    // Runs once the box has folded away, just before it goes: the menu takes the player back to
    // its main screen.
    std::function<void()> OnClosed;

    void Awake() override;
    void OnPointerDown() override;

    void Summon();
    void UnSummon();
    void NextSlide();

private:
    eng::Routine SummonRoutine();
    eng::Routine UnSummonRoutine();
    eng::Routine NextSlideRoutine();
    eng::Routine UnfoldRoutine(bool width, bool unfolding);
    void SetPage(const std::string& page);
    void SetFold(float widthT, float heightT);
};
