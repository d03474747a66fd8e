#include "game/presentation/ClassicBackGroundScreenTransitionScript.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/AssetNames.h"

namespace {
// Three 1/60 s frames make 0.05 s even when their float sum falls a hair short.
constexpr float kTolerance = 1e-5f;
}  // namespace

void ClassicBackGroundScreenTransitionScript::Awake() {
    TransitionSR = GetComponent<eng::SpriteRenderer>();
    TransitionSM = GetObject()->GetComponentInChildren<eng::SpriteMask>();
    TransitionSprites = eng::AssetStore::Get().GetSpriteSet(AssetNames::SpriteSets::ScreenTransitionMask);
}

void ClassicBackGroundScreenTransitionScript::BeginTransition(const eng::Sprite* BaseSprite) {
    if (eng::SpriteRenderer* sr = TransitionSR.get()) sr->Picture = BaseSprite;
    frame_ = 0;
    if (eng::SpriteMask* mask = TransitionSM.get())
        mask->Picture = TransitionSprites.empty() ? nullptr : TransitionSprites.front();
    StartRoutine(TransitionRoutine());
}

eng::Routine ClassicBackGroundScreenTransitionScript::TransitionRoutine() {
    Busy = true;
    const int frames = static_cast<int>(TransitionSprites.size());
    float counter = 0;
    while (frame_ < frames) {
        co_await eng::NextFrame();
        counter += eng::Time::DeltaTime();
        for (; counter + kTolerance >= kTimePerFrame && frame_ < frames; counter -= kTimePerFrame) ++frame_;
        if (frame_ < frames)
            if (eng::SpriteMask* mask = TransitionSM.get())
                mask->Picture = TransitionSprites[static_cast<std::size_t>(frame_)];
    }
    co_await eng::NextFrame();
    Busy = false;
    eng::Destroy(GetObject());
}
