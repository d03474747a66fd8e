#pragma once
#include "engine/core/Component.h"

// Removes its object once PeriodOfTime has run out, counted in frame time.
class DestroyObjectAfterPeriodOfTime : public eng::Component {
public:
    float PeriodOfTime = 0;  // seconds, set with the template

    void Update() override;
};
