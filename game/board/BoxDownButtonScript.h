#pragma once
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"

namespace eng {
class Object;
class SpriteRenderer;
}  // namespace eng
class BoxDropScript;
class GameOverScript;
class SkillScalerScript;

// The drop-box button of a game that offers it: a press while it flashes drops the board (its
// falling tiles greyed to zero points), and holding it for 3 s ends the game. In a game of a fixed
// number of shapes the first drop turns it into the end-game button.
class BoxDownButtonScript : public eng::Component {
public:
    static constexpr float kHoldToEndSeconds = 3;
    static constexpr float kFlashSpeed = 1;  // level units a second
    static constexpr float kFlashGrowth = 0.25f;
    static constexpr int kPressSound = 9;
    static constexpr int kReleaseSound = 11;
    static constexpr float kSoundPitch = 0.75f;

    eng::SpriteRenderer* BoxDownButtonSR = nullptr;
    eng::Object* BoxDownButtonTrans = nullptr;
    eng::SpriteSet BoxDownSprites;  // [0] up, [1] pressed
    eng::SpriteSet EndGameSprites;  // the same
    const eng::SpriteSet* CurrentSpriteSet = nullptr;
    bool GameOverReady = false;
    bool Busy = false;  // a press is held
    eng::Ref<BoxDropScript> _BoxDropScript;
    eng::Ref<GameOverScript> _GameOverScript;
    eng::Ref<SkillScalerScript> _SkillScalerScript;
    bool FlashingRed = false;
    float FlashLevel = 0;  // 0 white .. 1 red

    void Awake() override;
    void Update() override;
    void OnPointerDown() override;

    void SetScripts(BoxDropScript* boxDropScript, GameOverScript* gameOverScript, SkillScalerScript* skillScalerScript);
    void StartFlashingRed();
    void StopFlashingRed();

private:
    eng::Routine HoldRoutine();
    void ShowFrame(int frame);
    void ShowFlash();
    void StartGameOver();

    float flashDirection_ = 1;
};
