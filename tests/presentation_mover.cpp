#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/presentation/Mover.h"
#include "support/EngineFixture.h"

namespace {

using eng::Color;
using eng::Vec3;

constexpr float kStep = eng::HeadlessPlatform::kDefaultStep;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

void ExpectNear(Color actual, Color expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

// Something to animate: an object under a moved parent (so local and world differ), with a
// sprite, a text label and a material.
struct Target {
    eng::Object* parent = nullptr;
    eng::Object* object = nullptr;
    eng::SpriteRenderer* sprite = nullptr;
    eng::TextLabel* text = nullptr;
    std::shared_ptr<eng::Material> material = std::make_shared<eng::Material>();
};

class MoverTest : public EngineFixture {
protected:
    void SetUp() override {
        // Tweens start between frames, as in play, where the current frame lasts one step.
        Frames(1);
        mover = NewObject("Mover")->AddComponent<Mover>();
    }

    Target MakeTarget() {
        Target t;
        t.parent = NewObject("Parent");
        t.parent->LocalPosition = {10, 5, 0};
        t.object = NewObject("Animated", t.parent);
        t.sprite = t.object->AddComponent<eng::SpriteRenderer>();
        t.text = t.object->AddComponent<eng::TextLabel>();
        t.sprite->SharedMaterial = t.material;
        return t;
    }

    bool Running(int slot) const { return mover->S2FBool[static_cast<std::size_t>(slot)] != 0; }

    // The starting call runs the first step, covering the current frame; this many more frames
    // bring a tween to `seconds`.
    static int FramesUntil(float seconds) { return static_cast<int>(seconds / kStep + 0.5f) - 1; }

    // Samples after the starting call and after every frame until the slot frees.
    template <class T>
    std::vector<T> SampleUntilFree(int slot, const std::function<T()>& sample) {
        std::vector<T> seen{sample()};
        for (int i = 0; i < 1000 && Running(slot); ++i) {
            Frames(1);
            seen.push_back(sample());
        }
        EXPECT_FALSE(Running(slot)) << "tween never ended";
        return seen;
    }

    Mover* mover = nullptr;
};

// Every kind of tween, started on a target with a given duration, and how to see it reached its end.
struct TweenCase {
    const char* name;
    std::function<int(Mover&, Target&, float seconds)> start;
    std::function<void(const Target&)> expectAtTarget;
    bool isFade;
};

const Vec3 kGoal{2, -1, 0};
const Color kGoalColour{0.25f, 0.5f, 0.75f, 0};

std::vector<TweenCase> AllTweens() {
    const auto atWorld = [](const Target& t) { ExpectNear(t.object->Position(), kGoal); };
    const auto atLocal = [](const Target& t) { ExpectNear(t.object->LocalPosition, kGoal); };
    return {
        {"MoveToPoint", [](Mover& m, Target& t, float s) { return m.MoveToPoint(t.object, kGoal, s); }, atWorld, false},
        {"MoveToPointLocal", [](Mover& m, Target& t, float s) { return m.MoveToPointLocal(t.object, kGoal, s); },
         atLocal, false},
        {"MoveToPointBounceY",
         [](Mover& m, Target& t, float s) { return m.MoveToPointBounceY(t.object, kGoal, s, 0.5f); }, atWorld, false},
        {"MoveToPointLocalBounceY",
         [](Mover& m, Target& t, float s) { return m.MoveToPointLocalBounceY(t.object, kGoal, s, 0.5f); }, atLocal,
         false},
        {"MoveToPointOverShoot",
         [](Mover& m, Target& t, float s) { return m.MoveToPointOverShoot(t.object, kGoal, s, 0.1f); }, atWorld, false},
        {"GrowToSize", [](Mover& m, Target& t, float s) { return m.GrowToSize(t.object, kGoal, s); },
         [](const Target& t) { ExpectNear(t.object->LocalScale, kGoal); }, false},
        {"BoinkToSize", [](Mover& m, Target& t, float s) { return m.BoinkToSize(t.object, kGoal, s, 2, 0.75f); },
         [](const Target& t) { ExpectNear(t.object->LocalScale, kGoal); }, false},
        {"RotateToPoint", [](Mover& m, Target& t, float s) { return m.RotateToPoint(t.object, {0, 0, 90}, s); },
         [](const Target& t) { ExpectNear(t.object->LocalRotation, {0, 0, 90}); }, false},
        {"FadeSRToColour", [](Mover& m, Target& t, float s) { return m.FadeSRToColour(t.sprite, kGoalColour, s); },
         [](const Target& t) { ExpectNear(t.sprite->Tint, kGoalColour); }, true},
        {"FadeMaterialToColour",
         [](Mover& m, Target& t, float s) { return m.FadeMaterialToColour(t.material, kGoalColour, s); },
         [](const Target& t) { ExpectNear(t.material->Colour, kGoalColour); }, true},
        {"FadeTMToColour", [](Mover& m, Target& t, float s) { return m.FadeTMToColour(t.text, kGoalColour, s); },
         [](const Target& t) { ExpectNear(t.text->Colour, kGoalColour); }, true},
        {"FadeImageToColour",
         [](Mover& m, Target& t, float s) { return m.FadeImageToColour(t.sprite, kGoalColour, s); },
         [](const Target& t) { ExpectNear(t.sprite->Tint, kGoalColour); }, true},
    };
}

// --- Ends and slots ---------------------------------------------------------------------------

TEST_F(MoverTest, ZeroDurationLandsInsideTheCallAndFreesTheSlot) {
    for (const TweenCase& c : AllTweens()) {
        SCOPED_TRACE(c.name);
        Target t = MakeTarget();
        const int slot = c.start(*mover, t, 0);
        c.expectAtTarget(t);
        EXPECT_FALSE(Running(slot));
        EXPECT_EQ(mover->S2FTicker, 0);
    }
}

TEST_F(MoverTest, EveryTweenEndsExactlyOnItsTargetAndFreesItsSlot) {
    for (const TweenCase& c : AllTweens()) {
        SCOPED_TRACE(c.name);
        Target t = MakeTarget();
        const int slot = c.start(*mover, t, 0.3f);
        EXPECT_TRUE(Running(slot));
        EXPECT_EQ(mover->S2FTicker, 1);
        for (int i = 0; i < 60 && Running(slot); ++i) Frames(1);
        EXPECT_FALSE(Running(slot));
        c.expectAtTarget(t);
        EXPECT_EQ(mover->S2FTicker, 0);
    }
}

TEST_F(MoverTest, FreedSlotsAreReusedLowestFirst) {
    Target t = MakeTarget();
    const int a = mover->MoveToPoint(t.object, {1, 0, 0}, 1);
    const int b = mover->GrowToSize(t.object, {2, 2, 2}, 0.1f);
    const int c = mover->FadeSRToColour(t.sprite, Color{0, 0, 0, 0}, 1);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 2);
    Frames(10);
    ASSERT_FALSE(Running(b));
    EXPECT_EQ(mover->RotateToPoint(t.object, {0, 0, 45}, 1), b);
    EXPECT_EQ(mover->MoveToPointLocal(t.object, {0, 0, 0}, 1), 3);
}

TEST_F(MoverTest, ClearingTheRunningFlagStopsWithoutTheFinalValue) {
    Target t = MakeTarget();
    t.object->SetPosition({0, 0, 0});
    const int slot = mover->MoveToPoint(t.object, {6, 0, 0}, 1);
    Frames(10);
    mover->S2FBool[static_cast<std::size_t>(slot)] = 0;
    const Vec3 stoppedAt = t.object->Position();
    Frames(60);
    EXPECT_EQ(t.object->Position(), stoppedAt);
    EXPECT_GT(stoppedAt.x, 0.5f);
    EXPECT_LT(stoppedAt.x, 1.5f);
    EXPECT_EQ(mover->S2FTicker, 0);
}

TEST_F(MoverTest, SlotRetakenRightAfterItsFlagWasClearedBelongsToTheNewTween) {
    Target first = MakeTarget();
    Target second = MakeTarget();
    first.object->SetPosition({0, 0, 0});
    second.object->SetPosition({0, 0, 0});
    const int slot = mover->MoveToPoint(first.object, {6, 0, 0}, 0.2f);
    Frames(3);
    mover->S2FBool[static_cast<std::size_t>(slot)] = 0;
    const Vec3 firstStoppedAt = first.object->Position();
    // Taken again before the stopped tween's next step, by a longer tween.
    ASSERT_EQ(mover->MoveToPoint(second.object, {-3, 0, 0}, 1), slot);
    Frames(20);  // past the time the stopped tween would have ended
    EXPECT_TRUE(Running(slot));
    EXPECT_EQ(first.object->Position(), firstStoppedAt);
    EXPECT_LT(second.object->Position().x, 0);
    EXPECT_GT(second.object->Position().x, -3);
    EXPECT_EQ(mover->S2FTicker, 1);
    Frames(60);
    ExpectNear(second.object->Position(), {-3, 0, 0});
    EXPECT_EQ(mover->S2FTicker, 0);
}

TEST_F(MoverTest, MovesScalesAndTurnsStopOnceTheirObjectIsGone) {
    std::vector<TweenCase> cases = AllTweens();
    cases.push_back({"MoveToPointAccelerate",
                     [](Mover& m, Target& t, float) { return m.MoveToPointAccelerate(t.object, {0, -50, 0}, 0, 1, 1); },
                     nullptr, false});
    cases.push_back({"MoveToMousePosition",
                     [](Mover& m, Target& t, float s) { return m.MoveToMousePosition(t.object, s); }, nullptr, false});
    for (const TweenCase& c : cases) {
        if (c.isFade) continue;
        SCOPED_TRACE(c.name);
        Target t = MakeTarget();
        const int slot = c.start(*mover, t, 1);
        Frames(3);
        eng::Destroy(t.object);
        Frames(2);  // removed at the end of the first, noticed at the step of the second
        EXPECT_FALSE(Running(slot));
        EXPECT_EQ(mover->S2FTicker, 0);
    }
}

TEST_F(MoverTest, FadesRunOutTheirTimeWhenTheirObjectIsGone) {
    for (const TweenCase& c : AllTweens()) {
        if (!c.isFade) continue;
        SCOPED_TRACE(c.name);
        Target t = MakeTarget();
        const int slot = c.start(*mover, t, 0.5f);
        Frames(3);
        eng::Destroy(t.parent);
        t.material.reset();  // nothing else holds it once its renderer is gone
        Frames(FramesUntil(0.5f) - 6);
        EXPECT_TRUE(Running(slot));
        Frames(4);
        EXPECT_FALSE(Running(slot));
        EXPECT_EQ(mover->S2FTicker, 0);
    }
}

TEST_F(MoverTest, FadeOfAMissingObjectChangesNothingAndRunsItsTime) {
    const int slot = mover->FadeSRToColour(nullptr, Color{0, 0, 0, 0}, 0.2f);
    EXPECT_TRUE(Running(slot));
    Frames(FramesUntil(0.2f) + 1);
    EXPECT_FALSE(Running(slot));
}

TEST_F(MoverTest, FullPoolAppliesTheTargetAtOnceAndReturnsASlotThatReadsFree) {
    Mover* small = nullptr;
    {
        eng::World::Build build(World());
        small = NewObject("SmallMover")->AddComponent<Mover>();
        small->NumberOfTransforms = 2;
    }
    Target a = MakeTarget(), b = MakeTarget(), c = MakeTarget();
    const int sa = small->MoveToPoint(a.object, {1, 1, 0}, 1);
    const int sb = small->FadeSRToColour(b.sprite, Color{0, 0, 0, 0}, 1);
    const int sc = small->MoveToPoint(c.object, {3, 3, 0}, 1);
    EXPECT_EQ(sc, 2);
    EXPECT_FALSE(small->S2FBool[static_cast<std::size_t>(sc)]);
    ExpectNear(c.object->Position(), {3, 3, 0});
    EXPECT_TRUE(small->S2FBool[static_cast<std::size_t>(sa)]);
    EXPECT_TRUE(small->S2FBool[static_cast<std::size_t>(sb)]);
    EXPECT_EQ(small->MoveToPointAccelerate(c.object, {0, -4, 0}, 0, 1, 1), 2);
    ExpectNear(c.object->Position(), {0, -4, 0});
    Frames(70);
    EXPECT_EQ(small->S2FTicker, 0);
    EXPECT_EQ(small->MoveToPoint(c.object, {0, 0, 0}, 1), 0);
}

TEST_F(MoverTest, TheMoverCreatedLastIsTheInstance) {
    EXPECT_EQ(Mover::Find(), mover);
    eng::Object* second = NewObject("SecondMover");
    Mover* other = second->AddComponent<Mover>();
    EXPECT_EQ(Mover::Find(), other);
    eng::Destroy(mover->GetObject());
    Frames(1);
    EXPECT_EQ(Mover::Find(), other);
    eng::Destroy(second);
    Frames(1);
    EXPECT_EQ(Mover::Find(), nullptr);
}

TEST_F(MoverTest, TweensStopWithTheMover) {
    Target t = MakeTarget();
    t.object->SetPosition({0, 0, 0});
    mover->MoveToPoint(t.object, {6, 0, 0}, 1);
    Frames(5);
    eng::Destroy(mover->GetObject());
    Frames(1);
    const Vec3 stoppedAt = t.object->Position();
    Frames(60);
    EXPECT_EQ(t.object->Position(), stoppedAt);
    EXPECT_LT(stoppedAt.x, 6);
}

// --- Curves -----------------------------------------------------------------------------------

TEST_F(MoverTest, BoinkPassesThroughTheAmplifiedSizeAndEndsExactly) {
    struct Case {
        float from, to, amplification, peak;
    };
    for (const Case& c : {Case{0.5f, 1, 1.25f, 1.25f}, Case{1, 0, 2, 2}}) {
        SCOPED_TRACE(c.peak);
        Target t = MakeTarget();
        t.object->LocalScale = {c.from, c.from, c.from};
        const int slot = mover->BoinkToSize(t.object, {c.to, c.to, c.to}, 0.25f, c.amplification, 0.75f);
        const auto sizes = SampleUntilFree<float>(slot, [&] { return t.object->LocalScale.x; });
        const auto top = std::max_element(sizes.begin(), sizes.end());
        EXPECT_NEAR(*top, c.peak, 0.05f * c.peak);
        EXPECT_LE(*top, c.peak + 1e-5f);
        EXPECT_TRUE(std::is_sorted(sizes.begin(), top + 1));
        EXPECT_TRUE(std::is_sorted(top, sizes.end(), std::greater<>()));
        EXPECT_EQ(sizes.back(), c.to);
        EXPECT_EQ(t.object->LocalScale, (Vec3{c.to, c.to, c.to}));
        // The peak comes at the end of the first phase, 0.1875 s in (sample i is (i + 1) steps in).
        const auto peakAt = static_cast<float>(top - sizes.begin() + 1) * kStep;
        EXPECT_NEAR(peakAt, 0.1875f, kStep + 1e-4f);
        EXPECT_EQ(mover->S2FAmplification[static_cast<std::size_t>(slot)], 0);
        EXPECT_EQ(mover->S2FDecimalOfFirstBounce[static_cast<std::size_t>(slot)], 0);
    }
}

TEST_F(MoverTest, HopRisesTwiceItsHeightAboveTheLineAndLandsExactly) {
    struct Case {
        const char* name;
        bool local;
    };
    for (const Case& c : {Case{"MoveToPointBounceY", false}, Case{"MoveToPointLocalBounceY", true}}) {
        SCOPED_TRACE(c.name);
        Target t = MakeTarget();
        const auto read = [&] { return c.local ? t.object->LocalPosition : t.object->Position(); };
        if (c.local)
            t.object->LocalPosition = {0, 2, 0};
        else
            t.object->SetPosition({0, 2, 0});
        const Vec3 goal{3, 2, 0};
        const int slot = c.local ? mover->MoveToPointLocalBounceY(t.object, goal, 1, 0.5f)
                                 : mover->MoveToPointBounceY(t.object, goal, 1, 0.5f);
        // Steep rise (square root), peak at half time, parabolic fall.
        struct Sample {
            float time, x, lift;
        };
        int ran = 0;
        for (const Sample& s : {Sample{0.25f, 0.75f, 0.70711f}, Sample{0.5f, 1.5f, 1}, Sample{0.75f, 2.25f, 0.75f}}) {
            Frames(FramesUntil(s.time) - ran);
            ran = FramesUntil(s.time);
            ExpectNear(read(), {s.x, 2 + s.lift, 0});
        }
        const auto heights = SampleUntilFree<float>(slot, [&] { return read().y; });
        EXPECT_LE(*std::max_element(heights.begin(), heights.end()), 3 + 1e-4f);
        EXPECT_EQ(read(), goal);
    }
}

TEST_F(MoverTest, OverShootIsDistanceSquaredTimesHeightPastTheMidpointAtHalfTime) {
    Target t = MakeTarget();
    t.object->SetPosition({1, 1, 0});
    const int slot = mover->MoveToPointOverShoot(t.object, {1, 3, 0}, 1, 0.1f);
    Frames(FramesUntil(0.5f));
    ExpectNear(t.object->Position(), {1, 2.4f, 0});
    SampleUntilFree<Vec3>(slot, [&] { return t.object->Position(); });
    EXPECT_EQ(t.object->Position(), (Vec3{1, 3, 0}));
}

TEST_F(MoverTest, LinearTweensAreHalfwayAtHalfTime) {
    Target t = MakeTarget();
    t.object->SetPosition({0, 0, 0});
    t.object->LocalScale = {1, 1, 1};
    t.sprite->Tint = {1, 0, 0.5f, 1};
    t.text->Colour = {1, 0, 0.5f, 1};
    t.material->Colour = {1, 0, 0.5f, 1};
    mover->MoveToPoint(t.object, {4, -2, 0}, 1);
    mover->GrowToSize(t.object, {3, 0, 1}, 1);
    mover->FadeImageToColour(t.sprite, {0, 1, 0.5f, 0}, 1);
    mover->FadeTMToColour(t.text, {0, 1, 0.5f, 0}, 1);
    mover->FadeMaterialToColour(t.material, {0, 1, 0.5f, 0}, 1);
    Frames(FramesUntil(0.5f));
    ExpectNear(t.object->Position(), {2, -1, 0});
    ExpectNear(t.object->LocalScale, {2, 0.5f, 1});
    ExpectNear(t.sprite->Tint, {0.5f, 0.5f, 0.5f, 0.5f});
    ExpectNear(t.text->Colour, {0.5f, 0.5f, 0.5f, 0.5f});
    ExpectNear(t.material->Colour, {0.5f, 0.5f, 0.5f, 0.5f});
}

TEST_F(MoverTest, RotationStartsWithinHalfATurnOfItsTarget) {
    struct Case {
        Vec3 from, to, halfway;
    };
    const Case cases[] = {
        {{0, 0, 350}, {0, 0, 10}, {0, 0, 0}},
        {{0, 0, -350}, {0, 0, 0}, {0, 0, 5}},
        {{0, 0, 10}, {0, 0, 350}, {0, 0, 360}},
        {{720, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {{0, 180, 0}, {0, 0, 0}, {0, 90, 0}},  // exactly half a turn is already near enough
        {{400, -400, 0}, {0, 0, 0}, {20, -20, 0}},
        // 100 turns away, but at most 31 are taken: 36000 - 31 * 360 = 24840.
        {{0, 0, 36000}, {0, 0, 0}, {0, 0, 12420}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << "," << c.from.z);
        Target t = MakeTarget();
        t.object->LocalRotation = c.from;
        const int slot = mover->RotateToPoint(t.object, c.to, 1);
        Frames(FramesUntil(0.5f));
        ExpectNear(t.object->LocalRotation, c.halfway, 0.01f);
        SampleUntilFree<Vec3>(slot, [&] { return t.object->LocalRotation; });
        EXPECT_EQ(t.object->LocalRotation, c.to);
    }
}

TEST_F(MoverTest, AcceleratingMoveSpeedsUpPerFrameToItsTopSpeed) {
    Target t = MakeTarget();
    t.object->SetPosition({0, 0, 0});
    // Acceleration 60 per second gains one unit of speed per 1/60 s frame; top speed 2.5.
    const int slot = mover->MoveToPointAccelerate(t.object, {10, 0, 0}, 0, 60, 2.5f);
    const auto xs = SampleUntilFree<float>(slot, [&] { return t.object->Position().x; });
    const std::vector<float> expected{0, 1, 3, 5.5f, 8, 10};
    ASSERT_EQ(xs.size(), expected.size());
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-4f) << "frame " << i;
    EXPECT_EQ(t.object->Position(), (Vec3{10, 0, 0}));
    EXPECT_EQ(mover->S2FTicker, 0);
}

TEST_F(MoverTest, AcceleratingMoveToItsOwnPositionEndsAtOnce) {
    Target t = MakeTarget();
    t.object->SetPosition({1, 2, 0});
    const int slot = mover->MoveToPointAccelerate(t.object, {1, 2, 0}, 0, 1, 10);
    EXPECT_FALSE(Running(slot));
    EXPECT_EQ(mover->S2FTicker, 0);
    EXPECT_EQ(t.object->Position(), (Vec3{1, 2, 0}));
}

TEST_F(MoverTest, PointerMoveFollowsAMovingPointerAndEndsOnIt) {
    Target t = MakeTarget();
    t.object->SetPosition({0, 0, 5});
    const auto pointerAt = [](int frame) { return Vec3{0.05f * static_cast<float>(frame), 1, 0}; };
    platform.PointerToWorld(pointerAt(0));
    Frames(1);
    const int slot = mover->MoveToMousePosition(t.object, 0.5f);
    const int half = FramesUntil(0.25f);
    int frame = 0;
    for (; frame < half; ++frame) {
        platform.PointerToWorld(pointerAt(frame + 1));
        Frames(1);
    }
    // Halfway between the start and where the pointer is now, z going to 0.
    ExpectNear(t.object->Position(), Vec3{0, 0, 5} * 0.5f + pointerAt(frame) * 0.5f, 1e-3f);
    for (; Running(slot) && frame < 100; ++frame) {
        platform.PointerToWorld(pointerAt(frame + 1));
        Frames(1);
    }
    EXPECT_FALSE(Running(slot));
    ExpectNear(t.object->Position(), pointerAt(frame), 1e-3f);
}

}  // namespace
