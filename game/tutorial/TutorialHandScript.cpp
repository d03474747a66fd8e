#include "game/tutorial/TutorialHandScript.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/AssetNames.h"
#include "game/presentation/Fade.h"
#include "game/presentation/Flickbook.h"
#include "game/presentation/Mover.h"
#include "game/presentation/TweenWait.h"

namespace {
constexpr eng::Color kClearWhite{1, 1, 1, 0};

eng::Routine WhileFlipBookPlays(int handle) {
    while (Flickbook::Instance().Playing(handle)) co_await eng::NextFrame();
}
}  // namespace

void TutorialHandScript::Awake() {
    HandTrans = GetObject();
    HandSR = GetComponent<eng::SpriteRenderer>();
    eng::AssetStore& assets = eng::AssetStore::Get();
    UpSprite = assets.GetSprite(AssetNames::Sprites::TutorialHandUp);
    DownSprite = assets.GetSprite(AssetNames::Sprites::TutorialHandDown);
    BeginDragSprites = assets.GetSpriteSet(AssetNames::SpriteSets::TutorialBeginDrag);
    DragSprites = assets.GetSpriteSet(AssetNames::SpriteSets::TutorialDrag);
    TapSprites = assets.GetSpriteSet(AssetNames::SpriteSets::TutorialTap);
    SecondTapSprites = assets.GetSpriteSet(AssetNames::SpriteSets::TutorialSecondTap);
}

void TutorialHandScript::Begin(const char* gesture, eng::Vec3 at) {
    gesture_ = gesture;
    HandTrans->SetPosition(at);
    if (!HandSR) return;
    HandSR->Picture = UpSprite;
    HandSR->Tint = kClearWhite;
    FadeSprite(HandSR, eng::Color::White(), kFadeSeconds);
}

void TutorialHandScript::BeginDragging(eng::Vec3 StartVec, eng::Vec3 EndVec) {
    Begin("drag", StartVec);
    StartRoutine(DragRoutine(EndVec));
}

void TutorialHandScript::SingleTap(eng::Vec3 StartVec) {
    Begin("tap", StartVec);
    StartRoutine(TapRoutine(false));
}

void TutorialHandScript::DoubleTap(eng::Vec3 StartVec) {
    Begin("doubleTap", StartVec);
    StartRoutine(TapRoutine(true));
}

eng::Routine TutorialHandScript::DragRoutine(eng::Vec3 EndVec) {
    co_await eng::WaitSeconds(kLeadIn);
    Flickbook& book = Flickbook::Instance();
    if (HandSR && !BeginDragSprites.empty())
        co_await WhileFlipBookPlays(
            book.PlayForwardOnce(HandSR, BeginDragSprites, DownSprite, kDragFrameSeconds, false));
    const int loop = HandSR && !DragSprites.empty()
                         ? book.PlayForwardContinuosly(HandSR, DragSprites, nullptr, kDragFrameSeconds)
                         : -1;
    co_await eng::WaitSeconds(kDragHold);
    co_await WhileTweenRuns(Mover::Instance().MoveToPoint(HandTrans, EndVec, kDragSeconds));
    book.CancelChumBool(loop);
    if (HandSR && !BeginDragSprites.empty())
        co_await WhileFlipBookPlays(
            book.PlayBackwardsOnce(HandSR, BeginDragSprites, UpSprite, kDragFrameSeconds, false));
    co_await FadeOutAndRemove();
}

eng::Routine TutorialHandScript::TapRoutine(bool twice) {
    co_await eng::WaitSeconds(kLeadIn);
    co_await PressOnce(TapSprites);
    if (twice) co_await PressOnce(SecondTapSprites);
    co_await FadeOutAndRemove();
}

// Down and up again through the frames, ending raised.
eng::Routine TutorialHandScript::PressOnce(const eng::SpriteSet& frames) {
    if (!HandSR || frames.size() < 2) co_return;
    co_await WhileFlipBookPlays(
        Flickbook::Instance().PlayPingPongOnce(HandSR, frames, UpSprite, kTapFrameSeconds, false));
}

eng::Routine TutorialHandScript::FadeOutAndRemove() {
    if (HandSR) co_await WhileTweenRuns(FadeSprite(HandSR, kClearWhite, kFadeSeconds));
    eng::Destroy(GetObject());
}
