#pragma once
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"

namespace eng {
class Object;
class SpriteRenderer;
}  // namespace eng

// The game's title on the main menu: it draws its outline, fades in and bounces up into place,
// then idles with a shine or an outline now and then. The menu fades it out and in around the
// screens that need the top of the screen.
class CrateluneTitleScript : public eng::Component {
public:
    static constexpr eng::Vec3 kRestingPlace{0, 4, 0};
    static constexpr float kArrivalOutLineFrameSeconds = 0.025f;
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr float kRiseSeconds = 0.5f;
    static constexpr float kRiseBounceHeight = 1.5f;
    static constexpr float kRiseAmplification = 1.5f;
    static constexpr float kRiseFirstBounce = 0.75f;
    static constexpr float kArrivalShineFrameSeconds = 0.05f;
    static constexpr float kIdleShortestWait = 3.5f;
    static constexpr float kIdleLongestWait = 5.5f;
    static constexpr float kIdleFrameSeconds = 0.1f;

    eng::Object* BaseTrans = nullptr;
    eng::SpriteRenderer* BackgroundSR = nullptr;
    eng::SpriteRenderer* TitleSR = nullptr;
    eng::SpriteRenderer* OutLineSR = nullptr;
    const eng::Sprite* BaseTitleSprite = nullptr;
    eng::SpriteSet ShineSprites;
    eng::SpriteSet OutLineSprites;
    bool Busy = false;
    bool Idling = false;

    void Awake() override;

    void Summon();
    void FadeOut();
    void FadeIn();

private:
    eng::Routine SummonRoutine();
    eng::Routine FadeInRoutine();
    eng::Routine IdleRoutine();
    void StartIdling();
    // Plays a set once on one of the title's sprites, stopping it as soon as idling is cleared.
    eng::Routine IdleEffectRoutine(eng::SpriteRenderer* sr, const eng::SpriteSet* sprites, const eng::Sprite* ending);
};
