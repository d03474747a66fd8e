#pragma once
#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"

namespace eng {
class Object;
class SpriteRenderer;
struct Sprite;
}  // namespace eng

class CrateluneLockScript;

// The base of menu buttons: down picture and click sound while pressed, the action on release
// under the scene's input lock, the bouncing summon and the fades out. A locked button rattles
// its lock instead of acting.
class CrateluneButtonScript : public eng::Component {
public:
    static constexpr float kSummonSeconds = 0.5f;
    static constexpr float kSummonAmplification = 1.25f;
    static constexpr float kSummonFirstBounce = 0.75f;
    static constexpr float kQuickFadeSeconds = 0.25f;
    static constexpr float kSlowFadeSeconds = 0.5f;
    static constexpr float kFadeOutScale = 3;
    static constexpr int kPressSound = 9;
    static constexpr int kActionSound = 10;
    static constexpr int kReleaseSound = 11;
    static constexpr float kClickVolume = 0.25f;

    eng::Object* ButtonTrans = nullptr;
    eng::SpriteRenderer* ButtonSR = nullptr;
    const eng::Sprite* ButtonUpSprite = nullptr;
    const eng::Sprite* ButtonDownSprite = nullptr;
    bool Busy = false;
    // Keeps the button busy once its next summon ends (the flag itself is cleared then).
    bool StayBusy = false;
    bool ButtonDown = false;
    bool Summoning = false;
    eng::Color BaseColour = eng::Color::White();
    bool NewBoActive = false;
    bool Locked = false;
    eng::Ref<CrateluneLockScript> _CrateluneLockScript;

    void Awake() override;
    void Update() override;

    // Slot order of the hooks: SetSprites, press, leave, ButtonDownEffect, Activate,
    // FadeExtraStuffOut, FadeTextIn, CheckForNewBlock, ExtraStuffAfterSummon.
    virtual void SetSprites() {}
    void OnPointerDown() override;
    void OnPointerExit() override;
    virtual void ButtonDownEffect() {}
    // The button's action; the input lock is already set and the action releases it when done.
    virtual void Activate() {}
    virtual void FadeExtraStuffOut() {}
    virtual void FadeTextIn() {}
    virtual void CheckForNewBlock() {}
    virtual void ExtraStuffAfterSummon() {}

    void Summon(eng::Color baseColour, float ScaleFloat);
    void Summon(float ScaleFloat);
    // Fades and grows away in 0.5 s, then the button goes.
    void FadeOutSlow();
    // Fades and grows away in 0.25 s; the button goes a frame later when AndDestroy.
    void FadeOutQuick(bool AndDestroy);
    // As if pressed: with no finger down the release follows at once.
    void ManuallyStartButtonDownRoutine();
    // A lock over the button's centre reading "Unlocks At Level LevelInt"; the button is locked.
    void CreateLockGO(int LevelInt);
    eng::Object* GetTrans() const { return ButtonTrans; }
    eng::SpriteRenderer* GetSR() const { return ButtonSR; }

protected:
    // The device's back key presses buttons that set this.
    bool TakesBackKey = false;
    // A two-picture set: [0] up, [1] down; shows the up one.
    void LoadSprites(const char* spriteSetPath);
    // Up and down pictures given one by one; shows the up one.
    void ShowSprites(const eng::Sprite* up, const eng::Sprite* down);
    static void ReleaseInputLock();
    static void PlayActionSound();

private:
    eng::Routine PressRoutine();
    eng::Routine LeaveRoutine();
    eng::Routine SummonRoutine(float ScaleFloat);
    eng::Routine FadeOutRoutine(float seconds, bool AndDestroy);
};
