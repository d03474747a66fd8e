#include "game/board/ConveyorBoxSpecialPE.h"

#include "engine/core/World.h"

namespace {
constexpr float kSettleSeconds = 0.5f;
constexpr float kIdleRate = 10;
constexpr float kBurstRate = 100;
constexpr float kFadingRate = 1;
constexpr float kBurstSeconds = 0.25f;
constexpr float kFadingSeconds = 0.5f;
}  // namespace

void ConveyorBoxSpecialPE::Awake() {
    SpecialPE = GetComponent<eng::ParticleEmitter>();
    SpecialTrans = GetObject();
    SpecialTrans->LocalPosition = kOffsetOnBox;
}

void ConveyorBoxSpecialPE::Start() { StartRoutine(SettleRoutine()); }

eng::Routine ConveyorBoxSpecialPE::SettleRoutine() {
    co_await eng::WaitSeconds(kSettleSeconds);
    SpecialPE->RateOverTime = kIdleRate;
}

void ConveyorBoxSpecialPE::BurstThenDestroy() {
    StopAllRoutines();
    StartRoutine(BurstThenDestroyRoutine());
}

eng::Routine ConveyorBoxSpecialPE::BurstThenDestroyRoutine() {
    SpecialPE->RateOverTime = kBurstRate;
    // Left behind where it is while its box breaks apart.
    SpecialTrans->SetParent(nullptr, true);
    co_await eng::WaitSeconds(kBurstSeconds);
    SpecialPE->RateOverTime = kFadingRate;
    co_await eng::WaitSeconds(kFadingSeconds);
    eng::Destroy(SpecialTrans);
}
