#pragma once
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"

namespace eng {
class SpriteRenderer;
}

// The first scene of the application: the title picture fades in, the chest falls onto it and
// clicks, and the player goes on to name entry or, with a name already, the main menu.
class CrateluneOpeningScript : public eng::Component {
public:
    static constexpr float kFadeInSeconds = 5.5f;
    static constexpr float kFallFrameSeconds = 0.1f;
    static constexpr float kPauseSeconds = 0.25f;
    static constexpr float kClickFrameSeconds = 0.05f;
    static constexpr float kFadeOutSeconds = 0.25f;
    static constexpr int kClickSound = 11;
    static constexpr int kFlourishSound = 14;

    eng::SpriteRenderer* TitleSR = nullptr;
    eng::SpriteSet ChestFallingSprites;
    eng::SpriteSet ClickingSprites;

    void Awake() override;
    void Start() override;

private:
    eng::Routine OpeningRoutine();
};
