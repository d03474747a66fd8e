#include "game/board/ConveyorBoxScript.h"

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/board/ConveyorBoxSpecialPE.h"
#include "game/board/ShapeValueIntClass.h"
#include "game/presentation/Effects.h"
#include "game/presentation/Fade.h"
#include "game/presentation/Mover.h"
#include "game/presentation/TweenWait.h"

namespace {
constexpr eng::Vec3 kFullSize{1, 1, 1};
constexpr float kSummonFirstBounce = 0.5f;
constexpr float kBreakFirstBounce = 0.25f;
}  // namespace

void ConveyorBoxScript::Awake() {
    ConveyorBoxSR = GetComponent<eng::SpriteRenderer>();
    ConveyorBoxTrans = GetObject();
}

void ConveyorBoxScript::SummonBox(std::shared_ptr<ShapeValueIntClass> shapeValueIntClass, const std::string& boxSmashPE,
                                  const std::string& pego) {
    _ShapeValueIntClass = std::move(shapeValueIntClass);
    ConveyorBoxSR->Picture = _ShapeValueIntClass->GetConveyorBoxSprite();
    BoxSmashPE = boxSmashPE;
    if (!pego.empty()) {
        PEAttached = true;
        eng::Templates::Create(pego, ConveyorBoxTrans);
    }
    StartRoutine(SummonBoxRoutine());
}

eng::Routine ConveyorBoxScript::SummonBoxRoutine() {
    Busy = true;
    ConveyorBoxSR->Tint = kClearColour;
    const int bounce = Mover::Instance().BoinkToSize(ConveyorBoxTrans, kFullSize, kBounceSeconds, kBounceAmplification,
                                                     kSummonFirstBounce);
    Mover::Instance().FadeSRToColour(ConveyorBoxSR, eng::Color::White(), kFadeSeconds);
    co_await WhileTweenRuns(bounce);
    Busy = false;
}

ConveyorBoxScript* ConveyorBoxScript::BreakOpenBox() {
    StopAllRoutines();
    StartRoutine(BreakOpenBoxRoutine());
    return this;
}

eng::Routine ConveyorBoxScript::BreakOpenBoxRoutine() {
    Busy = true;
    CreateEffect(BoxSmashPE, ConveyorBoxTrans->Position());
    // Let go of the effect before the bounce starts, so it stays exactly where the box was.
    if (PEAttached)
        if (auto* special = ConveyorBoxTrans->GetComponentInChildren<ConveyorBoxSpecialPE>())
            special->BurstThenDestroy();
    const int bounce = Mover::Instance().BoinkToSize(ConveyorBoxTrans, kFullSize, kBounceSeconds, kBounceAmplification,
                                                     kBreakFirstBounce);
    Mover::Instance().FadeSRToColour(ConveyorBoxSR, kClearColour, kFadeSeconds);
    co_await WhileTweenRuns(bounce);
    Busy = false;
    eng::Destroy(ConveyorBoxTrans);
}
