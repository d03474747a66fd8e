/*
 * Measures the gap between successive FrameDone() calls, keeping count, maximum and slow ones;
 * Start() must come first, since it sets the time the first gap is measured from.
 */
#include "app/desktop/FrameTimes.h"

#include <cstdio>

#include "engine/core/Log.h"

void FrameTimes::Start() { start_ = last_ = Clock::now(); }

void FrameTimes::FrameDone() {
    const Clock::time_point now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    ++frames_;
    if (seconds > slowest_) slowest_ = seconds;
    // The limit itself is no hitch: 33 ms passes quietly, 40 ms is counted and logged.
    if (seconds <= kHitchSeconds) return;
    ++hitches_;
    char line[120];
    std::snprintf(line, sizeof line, "Slow frame: %.1f ms, %.2f s after the first frame", seconds * 1000,
                  std::chrono::duration<double>(now - start_).count());
    eng::Log::Debug(line);
}

void FrameTimes::Summary() const {
    char line[120];
    std::snprintf(line, sizeof line, "Frames after the first: %d, slowest %.1f ms, %d over %.0f ms", frames_,
                  slowest_ * 1000, hitches_, kHitchSeconds * 1000);
    eng::Log::Debug(line);
}
