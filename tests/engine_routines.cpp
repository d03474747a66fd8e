#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

// Records the frame at which each step of a routine ran.
struct Recorder : eng::Component {
    std::vector<std::uint64_t> steps;
    void Mark() { steps.push_back(eng::Time::FrameCount()); }

    eng::Routine Waits(float seconds) {
        Mark();
        co_await eng::WaitSeconds(seconds);
        Mark();
    }
    eng::Routine TwoFrames() {
        Mark();
        co_await eng::NextFrame();
        Mark();
        co_await eng::NextFrame();
        Mark();
    }
    eng::Routine Inner() {
        Mark();
        co_await eng::NextFrame();
        Mark();
    }
    eng::Routine Outer() {
        co_await Inner();
        Mark();  // resumes in the frame the inner one ends
        co_await eng::NextFrame();
        Mark();
    }
    bool flag = true;
    eng::Routine WhileFlag() {
        co_await eng::WaitWhile([this] { return flag; });
        Mark();
    }
};

using Routines = EngineFixture;

// Routines step in place, and those started or stopped while they step are settled after the
// pass: one that starts another and stops itself leaves the new one running, and one stopped by
// an earlier routine of the same pass does not take its step.
struct Starter : eng::Component {
    std::vector<int> log;
    eng::RoutineId self = 0, victim = 0;
    eng::Routine Tagged(int tag, int steps) {
        for (int i = 0; i < steps; ++i) {
            log.push_back(tag);
            co_await eng::NextFrame();
        }
    }
    eng::Routine HandsOver() {
        co_await eng::NextFrame();
        StartRoutine(Tagged(2, 3));
        StopRoutine(self);
        co_await eng::NextFrame();
        log.push_back(-1);  // stopped
    }
    eng::Routine StopsTheNext() {
        co_await eng::NextFrame();
        StopRoutine(victim);
    }
};

TEST_F(Routines, StartedAndStoppedDuringThePassTakeEffectAfterIt) {
    auto* a = NewObject()->AddComponent<Starter>();
    a->self = a->StartRoutine(a->HandsOver());
    Frames(5);
    EXPECT_EQ(a->log, (std::vector<int>{2, 2, 2}));

    auto* b = NewObject()->AddComponent<Starter>();
    b->StartRoutine(b->StopsTheNext());
    b->victim = b->StartRoutine(b->Tagged(3, 5));
    Frames(3);
    EXPECT_EQ(b->log, (std::vector<int>{3})) << "only the first step, inside the starting call";
    EXPECT_EQ(World().RunningRoutineCount(), 0u);
}

TEST_F(Routines, FirstStepRunsInsideTheStartingCall) {
    auto* r = NewObject()->AddComponent<Recorder>();
    r->StartRoutine(r->TwoFrames());
    ASSERT_EQ(r->steps.size(), 1u);
    EXPECT_EQ(r->steps[0], 0u);  // before any frame ran
    Frames(2);
    EXPECT_EQ(r->steps, (std::vector<std::uint64_t>{0, 1, 2}));
}

TEST_F(Routines, WaitSecondsAddsFrameDurations) {
    struct Case {
        float seconds;
        std::uint64_t resumesAtFrame;  // frames at 1/60 s, starting before frame 1
    };
    for (const Case c : {Case{0.f, 1}, Case{0.01f, 1}, Case{0.05f, 3}, Case{0.25f, 15}, Case{1.f, 60}}) {
        auto* r = NewObject()->AddComponent<Recorder>();
        const auto start = eng::Time::FrameCount();
        r->StartRoutine(r->Waits(c.seconds));
        Frames(static_cast<int>(c.resumesAtFrame) + 2);
        ASSERT_EQ(r->steps.size(), 2u) << c.seconds;
        EXPECT_EQ(r->steps[1] - start, c.resumesAtFrame) << c.seconds;
    }
}

TEST(RoutineClock, StalledFrameIsClampedSoWaitsDoNotJump) {
    eng::HeadlessPlatform stalled(2.0f);  // every frame takes two seconds
    eng::Engine engine(stalled, "");
    auto* r = eng::World::Current().CreateObject("r")->AddComponent<Recorder>();
    r->StartRoutine(r->Waits(0.25f));
    for (int i = 0; i < 3; ++i) engine.RunFrame();
    EXPECT_FLOAT_EQ(eng::Time::DeltaTime(), eng::Time::kMaxDeltaTime);
    EXPECT_EQ(r->steps, (std::vector<std::uint64_t>{0, 3}));  // 3 clamped frames of 0.1 s
}

TEST_F(Routines, NestedRoutineResumesItsCallerWhenItEnds) {
    auto* r = NewObject()->AddComponent<Recorder>();
    r->StartRoutine(r->Outer());
    Frames(3);
    EXPECT_EQ(r->steps, (std::vector<std::uint64_t>{0, 1, 1, 2}));
}

TEST_F(Routines, WaitWhileTestsOncePerFrameAndSkipsWhenAlreadyFalse) {
    auto* r = NewObject()->AddComponent<Recorder>();
    r->StartRoutine(r->WhileFlag());
    Frames(3);
    EXPECT_TRUE(r->steps.empty());
    r->flag = false;
    Frames(1);
    EXPECT_EQ(r->steps, (std::vector<std::uint64_t>{4}));

    auto* now = NewObject()->AddComponent<Recorder>();
    now->flag = false;
    now->StartRoutine(now->WhileFlag());
    EXPECT_EQ(now->steps.size(), 1u);  // no wait at all
}

TEST_F(Routines, StopWithTheirObject) {
    eng::Object* o = NewObject();
    auto* r = o->AddComponent<Recorder>();
    r->StartRoutine(r->TwoFrames());
    eng::Destroy(o);
    EXPECT_EQ(World().RunningRoutineCount(), 1u);  // removal waits for the end of the frame
    Frames(1);
    EXPECT_EQ(World().RunningRoutineCount(), 0u);
}

TEST_F(Routines, StopRoutineAndStopAll) {
    auto* r = NewObject()->AddComponent<Recorder>();
    const auto id = r->StartRoutine(r->TwoFrames());
    r->StartRoutine(r->TwoFrames());
    r->StopRoutine(id);
    EXPECT_EQ(World().RunningRoutineCount(), 1u);
    r->StopAllRoutines();
    EXPECT_EQ(World().RunningRoutineCount(), 0u);
    Frames(2);
    EXPECT_EQ(r->steps.size(), 2u);  // only the two first steps ever ran
}

}  // namespace
