#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Object;
class SpriteRenderer;
struct Sprite;
}  // namespace eng

// The base of menu buttons: down picture and click sound while pressed, the action on release
// under the scene's input lock, and the bouncing summon.
class CrateluneButtonScript : public eng::Component {
public:
    static constexpr float kSummonSeconds = 0.5f;
    static constexpr int kPressSound = 9;
    static constexpr int kReleaseSound = 11;
    static constexpr float kClickVolume = 0.25f;

    eng::Object* ButtonTrans = nullptr;
    eng::SpriteRenderer* ButtonSR = nullptr;
    const eng::Sprite* ButtonUpSprite = nullptr;
    const eng::Sprite* ButtonDownSprite = nullptr;
    bool Busy = false;
    bool ButtonDown = false;
    bool Summoning = false;
    eng::Color BaseColour = eng::Color::White();

    void Awake() override;
    void OnPointerDown() override;
    void OnPointerExit() override;

    void Summon(eng::Color baseColour, float ScaleFloat);
    void Summon(float ScaleFloat);
    eng::Object* GetTrans() const { return ButtonTrans; }
    eng::SpriteRenderer* GetSR() const { return ButtonSR; }

protected:
    virtual void SetSprites() {}
    // The button's action; the input lock is already set and the action releases it when done.
    virtual void Activate() {}
    // A two-picture set: [0] up, [1] down; shows the up one.
    void LoadSprites(const char* spriteSetPath);

private:
    eng::Routine PressRoutine();
    eng::Routine LeaveRoutine();
    eng::Routine SummonRoutine(float ScaleFloat);
};
