// Needs the test binary linked with cratelune_sdl.
#if __has_include(<SDL.h>)
#include <gtest/gtest.h>

#include "platform/sdl/FramePacer.h"

namespace {

using eng::FramePacer;
constexpr double kPeriod = FramePacer::kPeriod;

// A frame loop on a made-up clock: each frame works, presents, then waits as told.
struct Loop {
    explicit Loop(bool vsyncGranted) : pacer(vsyncGranted) {}
    // Returns the time of the last present.
    double Frames(int count, double work) {
        for (int i = 0; i < count; ++i) {
            clock += wait + work;
            wait = pacer.AfterPresent(clock);
        }
        return clock;
    }
    FramePacer pacer;
    double clock = 10;
    double wait = 0;
};

TEST(FramePacer, WithoutVsyncPresentsKeepToTheRefreshWhateverTheWork) {
    for (const double work : {0.0, 0.004, kPeriod * 0.9}) {
        SCOPED_TRACE(work);
        Loop loop(false);
        const double before = loop.Frames(100, work);
        EXPECT_NEAR(loop.wait, kPeriod - work, 1e-9);
        EXPECT_NEAR(loop.Frames(1, work) - before, kPeriod, 1e-9);
    }
}

TEST(FramePacer, ALateFrameIsNotHurriedAfter) {
    Loop loop(false);
    loop.Frames(10, 0.001);
    loop.Frames(1, 0.5);  // half a second stalled
    EXPECT_NEAR(loop.wait, kPeriod, 1e-9);
}

TEST(FramePacer, AGrantedVsyncIsTrustedUntilPresentsComeBackAtOnce) {
    Loop held(true);
    held.Frames(200, kPeriod);  // the display holds each present
    EXPECT_EQ(held.wait, 0);
    EXPECT_FALSE(held.pacer.Pacing());

    Loop spins(true);
    spins.Frames(FramePacer::kQuickPresentsToDistrust, 0.0005);
    EXPECT_EQ(spins.wait, 0);
    EXPECT_FALSE(spins.pacer.Pacing());
    spins.Frames(1, 0.0005);
    EXPECT_GT(spins.wait, 0);
    EXPECT_TRUE(spins.pacer.Pacing());
}

}  // namespace
#endif
