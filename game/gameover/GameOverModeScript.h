#pragma once
#include "engine/core/Component.h"

namespace eng {
class SpriteRenderer;
}
class GameOverTabScript;

// The title panel at the top of the game-over stack.
class GameOverModeScript : public eng::Component {
public:
    static constexpr float kLength = 1.5f;
    static constexpr float kShineFrameSeconds = 0.1f;

    GameOverTabScript* _GameOverTabScript = nullptr;
    eng::SpriteRenderer* ModeSR = nullptr;  // the title picture, clear until summoned
    bool Busy = false;

    void Awake() override;
    void Summon();

private:
    eng::Routine SummonRoutine();
};
