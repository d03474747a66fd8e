#include "platform/sdl/FramePacer.h"

#include <algorithm>

namespace eng {

double FramePacer::AfterPresent(double now) {
    if (!pacing_) {
        const bool quick = lastPresent_ >= 0 && now - lastPresent_ < kPeriod / 2;
        quickPresents_ = quick ? quickPresents_ + 1 : 0;
        lastPresent_ = now;
        if (quickPresents_ < kQuickPresentsToDistrust) return 0;
        pacing_ = true;
    }
    // A frame that ran a whole period late starts the schedule afresh instead of hurrying after.
    if (nextPresent_ < 0 || now > nextPresent_ + kPeriod) nextPresent_ = now;
    nextPresent_ += kPeriod;
    return std::max(nextPresent_ - now, 0.0);
}

}  // namespace eng
