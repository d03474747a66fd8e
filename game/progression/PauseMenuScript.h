#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "game/presentation/MenuSprites.h"

namespace eng {
class SpriteRenderer;
class TextLabel;
}  // namespace eng
class BasicPauseButtonScript;

// The menu over the paused board: resume, or back to the main menu.
class PauseMenuScript : public eng::Component {
public:
    static constexpr float kFadeSeconds = 0.25f;

    MenuSpriteList PauseMenuSRs;  // the menu and its children, in child order
    eng::TextLabel* TextMR = nullptr;
    eng::Ref<BasicPauseButtonScript> _BasicPauseButtonScript;
    bool Busy = false;

    void Awake() override;
    // The back key closes an open menu.
    void Update() override;

    void SetUp(BasicPauseButtonScript* basicPauseButtonScript);
    void Summon();
    // Closes the menu and resumes the game; nothing while the menu is appearing or closing.
    void UnSummon();

private:
    eng::Routine SummonRoutine();
    eng::Routine UnSummonRoutine();
};
