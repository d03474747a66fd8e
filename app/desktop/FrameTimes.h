#pragma once
#include <chrono>

// Watches the desktop's frames after the first: each frame slower than a hitch is logged as it
// happens, and Summary() says how many frames ran and the slowest.
class FrameTimes {
public:
    static constexpr double kHitchSeconds = 0.033;  // two frames missed at 60 a second

    void Start();
    void FrameDone();
    void Summary() const;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_, last_;
    double slowest_ = 0;
    int frames_ = 0, hitches_ = 0;
};
