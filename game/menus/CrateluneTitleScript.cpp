#include "game/menus/CrateluneTitleScript.h"

#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/AssetNames.h"
#include "game/presentation/Fade.h"
#include "game/presentation/Flickbook.h"
#include "game/presentation/Mover.h"
#include "game/presentation/TweenWait.h"

void CrateluneTitleScript::Awake() {
    BaseTrans = GetObject();
    const std::vector<eng::SpriteRenderer*> sprites = BaseTrans->GetComponentsInChildren<eng::SpriteRenderer>();
    if (sprites.size() >= 3) {
        BackgroundSR = sprites[0];
        TitleSR = sprites[1];
        OutLineSR = sprites[2];
    }
    auto& assets = eng::AssetStore::Get();
    BaseTitleSprite = assets.GetSprite(AssetNames::Sprites::TitleLettering);
    ShineSprites = assets.GetSpriteSet(AssetNames::SpriteSets::TitleShine);
    OutLineSprites = assets.GetSpriteSet(AssetNames::SpriteSets::TitleOutLine);
}

void CrateluneTitleScript::Summon() { StartRoutine(SummonRoutine()); }

eng::Routine CrateluneTitleScript::SummonRoutine() {
    Busy = true;
    BaseTrans->SetPosition({0, 0, 0});
    BaseTrans->LocalScale = {1, 1, 1};
    BackgroundSR->Tint = kClearColour;
    TitleSR->Tint = kClearColour;
    OutLineSR->Tint = eng::Color::White();

    // A touch cuts the outline short and goes straight on to the fade-in.
    Flickbook& flickbook = Flickbook::Instance();
    const int outline =
        flickbook.PlayForwardOnce(OutLineSR, OutLineSprites, nullptr, kArrivalOutLineFrameSeconds, false);
    while (flickbook.Playing(outline)) {
        if (eng::Input::PointerPressed()) {
            flickbook.CancelChumBool(outline);
            break;
        }
        co_await eng::NextFrame();
    }
    OutLineSR->Picture = nullptr;

    FadeSprite(BackgroundSR, eng::Color::White(), kFadeSeconds);
    co_await WhileTweenRuns(FadeSprite(TitleSR, eng::Color::White(), kFadeSeconds));

    Mover& mover = Mover::Instance();
    const int rise = mover.MoveToPointBounceY(BaseTrans, kRestingPlace, kRiseSeconds, kRiseBounceHeight);
    mover.BoinkToSize(BaseTrans, {1, 1, 1}, kRiseSeconds, kRiseAmplification, kRiseFirstBounce);
    co_await WhileTweenRuns(rise);
    Busy = false;

    const int shine =
        flickbook.PlayForwardOnce(TitleSR, ShineSprites, BaseTitleSprite, kArrivalShineFrameSeconds, false);
    co_await eng::WaitWhile([shine] { return Flickbook::Instance().Playing(shine); });
    StartIdling();
}

void CrateluneTitleScript::StartIdling() {
    if (Idling) return;
    Idling = true;
    StartRoutine(IdleRoutine());
}

eng::Routine CrateluneTitleScript::IdleRoutine() {
    while (Idling) {
        const float wait = eng::Random::Range(kIdleShortestWait, kIdleLongestWait);
        for (float waited = 0; Idling && waited < wait; waited += eng::Time::DeltaTime()) co_await eng::NextFrame();
        if (!Idling) break;
        if (eng::Random::Range(0, 2) == 0)
            co_await IdleEffectRoutine(TitleSR, &ShineSprites, BaseTitleSprite);
        else
            co_await IdleEffectRoutine(OutLineSR, &OutLineSprites, nullptr);
    }
}

eng::Routine CrateluneTitleScript::IdleEffectRoutine(eng::SpriteRenderer* sr, const eng::SpriteSet* sprites,
                                                     const eng::Sprite* ending) {
    Flickbook& flickbook = Flickbook::Instance();
    const int effect = flickbook.PlayForwardOnce(sr, *sprites, ending, kIdleFrameSeconds, false);
    while (flickbook.Playing(effect)) {
        if (!Idling) {
            flickbook.CancelChumBool(effect);
            break;
        }
        co_await eng::NextFrame();
    }
    // The outline has no resting picture: it goes once drawn; the lettering ends on its plain one.
    sr->Picture = ending;
}

void CrateluneTitleScript::FadeOut() {
    Idling = false;
    FadeSprite(BackgroundSR, kClearColour, kFadeSeconds);
    FadeSprite(TitleSR, kClearColour, kFadeSeconds);
    FadeSprite(OutLineSR, kClearColour, kFadeSeconds);
}

void CrateluneTitleScript::FadeIn() { StartRoutine(FadeInRoutine()); }

eng::Routine CrateluneTitleScript::FadeInRoutine() {
    FadeSprite(BackgroundSR, eng::Color::White(), kFadeSeconds);
    FadeSprite(TitleSR, eng::Color::White(), kFadeSeconds);
    co_await WhileTweenRuns(FadeSprite(OutLineSR, eng::Color::White(), kFadeSeconds));
    StartIdling();
}
