#include "game/presentation/DestroyObjectAfterPeriodOfTime.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

void DestroyObjectAfterPeriodOfTime::Update() {
    PeriodOfTime -= eng::Time::DeltaTime();
    if (PeriodOfTime <= 0) eng::Destroy(GetObject());
}
