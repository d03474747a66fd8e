#pragma once

namespace eng {

// Holds presents to a steady rate when the display does not: without vsync, or with a vsync that
// is granted but does not wait (as under Xvfb), a frame loop that never waits burns a whole core.
class FramePacer {
public:
    static constexpr double kPeriod = 1.0 / 60;  // seconds
    // Presents in a row, each within half a refresh of the last, before a granted vsync is not trusted.
    static constexpr int kQuickPresentsToDistrust = 30;

    explicit FramePacer(bool vsyncGranted) : pacing_(!vsyncGranted) {}

    // Seconds to wait after the present made at `now` (seconds on a steady clock).
    double AfterPresent(double now);
    bool Pacing() const { return pacing_; }

private:
    bool pacing_;
    int quickPresents_ = 0;
    double lastPresent_ = -1;
    double nextPresent_ = -1;  // when the next present is due while pacing
};

}  // namespace eng
