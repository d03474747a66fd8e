#include "game/tutorial/ClassicQuickMessageScript.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Unicode.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/presentation/Flickbook.h"
#include "game/presentation/Mover.h"
#include "game/presentation/TweenWait.h"
#include "game/tutorial/TutorialArrowScript.h"

namespace {

constexpr float kFlySeconds = 0.5f;
constexpr float kBounceHeight = 2;
constexpr float kBoinkSeconds = 0.25f;
constexpr float kBoinkAmplification = 1.25f;
constexpr float kBoinkFirstBounce = 0.5f;
constexpr eng::Vec3 kFullSize{1, 1, 1};

// Resumes on the first touch from the next frame on: the touch of the frame the message has just
// arrived in still belongs to its flight.
eng::Routine WaitForTouch() {
    do co_await eng::NextFrame();
    while (!eng::Input::PointerPressed());
}

}  // namespace

eng::Vec2 ClassicQuickMessageScript::BoxSizeFor(std::string_view text) {
    std::size_t widest = 0, lines = 0;
    for (std::size_t start = 0; start <= text.size(); ++lines) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        widest = std::max(widest, eng::unicode::CountCharacters(text.substr(start, end - start)));
        start = end + 1;
    }
    return {kBoxPerCharacter * static_cast<float>(widest) + kBoxMargin,
            kBoxPerCharacter * static_cast<float>(lines) + kBoxMargin};
}

// Measured in the label's own font: the box's per-character estimate runs about twice as wide as
// the font draws, which held the big text near its usual size.
float ClassicQuickMessageScript::TextScaleToFill(const eng::TextLabel& label, std::string_view text, eng::Vec2 box) {
    const float width = label.WidthOf(text);
    const float height = label.Size * static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1);
    if (width <= 0 || height <= 0) return 1;
    const float across = (box.x - kBoxMargin) / width;
    const float down = (box.y - kBoxMargin) / height;
    return std::clamp(std::min(across, down), 1.f, kMostBigTextScale);
}

ClassicQuickMessageScript* ClassicQuickMessageScript::CreateFrom(const std::string& templatePath, eng::Vec3 at) {
    if (!Mover::Exists() || !Flickbook::Exists() || !eng::Templates::Has(templatePath)) return nullptr;
    return eng::Templates::Create(templatePath, at, nullptr)->GetComponent<ClassicQuickMessageScript>();
}

void ClassicQuickMessageScript::Awake() {
    QuickTrans = GetObject();
    QuickSR = GetComponent<eng::SpriteRenderer>();
    QuickTM = GetObject()->GetComponentInChildren<eng::TextLabel>();
    if (QuickTM) textSize_ = QuickTM->Size;
}

void ClassicQuickMessageScript::CreateMessageAtSetPoint(const std::string& MessageString, eng::Vec3 DestinationVec,
                                                        bool OneClickDestroy) {
    message_ = MessageString;
    Show(CreateMessageRoutine(DestinationVec, OneClickDestroy));
}

void ClassicQuickMessageScript::CreateMessageAtSetPointBIGFIRST(const std::string& MessageString,
                                                                eng::Vec3 DestinationVec, bool OneClickDestroy) {
    message_ = MessageString;
    Show(CreateMessageBIGFIRSTRoutine(DestinationVec, OneClickDestroy));
}

// A message shows one text in its life; a second call while it is leaving does nothing.
void ClassicQuickMessageScript::Show(eng::Routine routine) {
    if (leaving_) return;
    StopRoutine(showRoutine_);
    showRoutine_ = StartRoutine(std::move(routine));
}

void ClassicQuickMessageScript::Place(const std::string& text, eng::Vec2 boxSize) {
    Busy = true;
    QuickTrans->SetPosition(kEntryPosition);
    QuickTrans->LocalScale = {0, 0, 0};
    if (QuickTM) QuickTM->Text = text;
    if (QuickSR) QuickSR->Size = boxSize;
}

eng::Routine ClassicQuickMessageScript::FlyInRoutine(eng::Vec3 DestinationVec) {
    Mover& mover = Mover::Instance();
    const int move = mover.MoveToPointBounceY(QuickTrans, DestinationVec, kFlySeconds, kBounceHeight);
    tweens_ = {move, mover.GrowToSize(QuickTrans, kFullSize, kFlySeconds)};
    co_await WhileTweenRuns(move);
    const int boink = mover.BoinkToSize(QuickTrans, kFullSize, kBoinkSeconds, kBoinkAmplification, kBoinkFirstBounce);
    tweens_ = {boink};
    co_await WhileTweenRuns(boink);
}

void ClassicQuickMessageScript::Land() {
    Busy = false;
    arrived_ = true;
}

eng::Routine ClassicQuickMessageScript::CreateMessageRoutine(eng::Vec3 DestinationVec, bool OneClickDestroy) {
    Place(message_, BoxSizeFor(message_));
    co_await FlyInRoutine(DestinationVec);
    Land();
    if (OneClickDestroy) co_await RemoveOnTouchRoutine();
}

eng::Routine ClassicQuickMessageScript::CreateMessageBIGFIRSTRoutine(eng::Vec3 DestinationVec, bool OneClickDestroy) {
    Place(message_ + kTapToContinue, kBigBoxSize);
    // Large while the box is large, so the first read is easy.
    if (QuickTM) QuickTM->Size = textSize_ * TextScaleToFill(*QuickTM, message_ + kTapToContinue, kBigBoxSize);
    co_await FlyInRoutine(kBigPosition);
    co_await WaitForTouch();

    if (QuickTM) QuickTM->Text = message_;
    const int move = Mover::Instance().MoveToPointBounceY(QuickTrans, DestinationVec, kFlySeconds, kBounceHeight);
    tweens_ = {move};
    co_await ResizeBoxRoutine(QuickSR ? QuickSR->Size : kBigBoxSize, BoxSizeFor(message_));
    co_await WhileTweenRuns(move);
    Land();
    if (OneClickDestroy) co_await RemoveOnTouchRoutine();
}

// Linear over the flight, ending on the exact size; the text shrinks back to its usual size with
// the box.
eng::Routine ClassicQuickMessageScript::ResizeBoxRoutine(eng::Vec2 from, eng::Vec2 to) {
    if (!QuickSR) co_return;
    const float fromText = QuickTM ? QuickTM->Size : 0;
    for (float elapsed = 0; elapsed < kFlySeconds; elapsed += eng::Time::DeltaTime()) {
        const float u = elapsed / kFlySeconds;
        QuickSR->Size = {from.x + (to.x - from.x) * u, from.y + (to.y - from.y) * u};
        if (QuickTM) QuickTM->Size = fromText + (textSize_ - fromText) * u;
        co_await eng::NextFrame();
    }
    QuickSR->Size = to;
    if (QuickTM) QuickTM->Size = textSize_;
}

eng::Routine ClassicQuickMessageScript::RemoveOnTouchRoutine() {
    co_await WaitForTouch();
    leaving_ = true;
    const int boink =
        Mover::Instance().BoinkToSize(QuickTrans, {0, 0, 0}, kBoinkSeconds, kBoinkAmplification, kBoinkFirstBounce);
    FadeAwayArrows();
    co_await WhileTweenRuns(boink);
    eng::Destroy(GetObject());
}

void ClassicQuickMessageScript::AddArrow(eng::Vec3 DestinationVec, float EulerZ) {
    if (leaving_) return;
    eng::Object* arrow = eng::Templates::Create(ArrowGO, QuickTrans->Position(), nullptr);
    auto* script = arrow->GetComponent<TutorialArrowScript>();
    if (!script) {
        eng::Destroy(arrow);
        return;
    }
    TutorialArrowScripts.emplace_back(script);
    script->FlyTo(DestinationVec, EulerZ);
}

void ClassicQuickMessageScript::ManuallyDestroy() {
    if (leaving_) return;
    leaving_ = true;
    StopRoutine(showRoutine_);
    StopOwnTweens();
    StartRoutine(ManuallyDestroyRoutine());
}

eng::Routine ClassicQuickMessageScript::ManuallyDestroyRoutine() {
    FadeAwayArrows();
    co_await WhileTweenRuns(
        Mover::Instance().BoinkToSize(QuickTrans, {0, 0, 0}, kBoinkSeconds, kBoinkAmplification, kBoinkFirstBounce));
    eng::Destroy(GetObject());
}

void ClassicQuickMessageScript::FadeAwayArrows() {
    for (const eng::Ref<TutorialArrowScript>& arrow : TutorialArrowScripts)
        if (arrow) arrow->FadeAway();
    TutorialArrowScripts.clear();
}

// A slot is ours only while it still runs a tween on this message: a freed slot may already
// belong to someone else's tween.
void ClassicQuickMessageScript::StopOwnTweens() {
    Mover* mover = Mover::Find();
    if (!mover) return;
    for (const int slot : tweens_)
        if (TweenRunning(slot) && mover->S2FTrans[static_cast<std::size_t>(slot)] == QuickTrans)
            mover->S2FBool[static_cast<std::size_t>(slot)] = 0;
    tweens_.clear();
}
