#include "engine/core/Time.h"

#include <algorithm>

namespace eng {

void Time::BeginFrame(float measuredSeconds) {
    delta_ = std::clamp(measuredSeconds, 0.f, kMaxDeltaTime);
    now_ += delta_;
    ++frame_;
}

void Time::Reset() {
    delta_ = 0;
    now_ = 0;
    frame_ = 0;
}

}  // namespace eng
