#include "game/tutorial/TutorialArrowScript.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/AssetNames.h"
#include "game/presentation/Fade.h"
#include "game/presentation/Flickbook.h"
#include "game/presentation/Mover.h"
#include "game/presentation/TweenWait.h"

void TutorialArrowScript::Awake() {
    ArrowTrans = GetObject();
    ArrowSR = GetComponent<eng::SpriteRenderer>();
}

void TutorialArrowScript::FlyTo(eng::Vec3 DestinationVec, float Z) {
    Destination = DestinationVec;
    EulerZ = Z;
    if (ArrowSR) {
        const eng::SpriteSet& frames = eng::AssetStore::Get().GetSpriteSet(AssetNames::SpriteSets::Arrow);
        Flickbook::Instance().PlayPingPongContinuosly(ArrowSR, frames, nullptr, kFrameSeconds);
    }
    Mover::Instance().MoveToPoint(ArrowTrans, DestinationVec, kFlySeconds);
    Mover::Instance().RotateToPoint(ArrowTrans, {0, 0, Z}, kFlySeconds);
}

void TutorialArrowScript::FadeAway() {
    if (fading_) return;
    fading_ = true;
    StartRoutine(FadeAwayRoutine());
}

eng::Routine TutorialArrowScript::FadeAwayRoutine() {
    // Fading to clear black would darken it on the way.
    if (ArrowSR) {
        const eng::Color clear{ArrowSR->Tint.r, ArrowSR->Tint.g, ArrowSR->Tint.b, 0};
        co_await WhileTweenRuns(FadeSprite(ArrowSR, clear, kFadeSeconds));
    }
    eng::Destroy(GetObject());
}
