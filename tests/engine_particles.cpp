/*
 * Runs particle emitters in an engine stepped frame by frame and judges them from outside: by how
 * many particles they hold, by the quads in the last draw list and by whether their object still
 * exists. A test makes an emitter, sets its fields before the first step, then steps and counts;
 * Emit adds particles outside the timed cycle. The parameterised tests at the end play each case
 * twice, with particle movement on and then off through one static switch, and compare the two
 * histories frame by frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/ParticleEmitter.h"
#include "tests/support/EngineFixture.h"

namespace eng {
namespace {

// Frame counts below multiply before they divide, so the integer division loses nothing: 60 * 4 /
// 10 is 24 frames, or 0.4 seconds, whereas 4 / 10 alone would be 0.
constexpr int kFramesPerSecond = 60;  // the fixture's fixed step

class ParticleEmitterTest : public EngineFixture {
protected:
    // A still emitter: no speed, long lives, nothing emitted unless a test asks.
    ParticleEmitter* NewEmitter(Object* at = nullptr) {
        // Passing an object lets a test place or turn it before the emitter exists; without one a
        // fresh object is made.
        Object* o = at ? at : NewObject("Emitter");
        auto* e = o->AddComponent<ParticleEmitter>();
        e->Picture = &dot;
        e->StartSpeed = {0, 0};
        // Both ends of the range are equal, so the lifetime is fixed. Ten seconds outlasts the
        // runs of the tests that keep it, so their counts fall only by Stop or destruction.
        e->StartLifetime = {10, 10};
        e->Duration = 5;
        return e;
    }

    // Where each particle was drawn: the centre of its quad.
    std::vector<Vec2> DrawnCentres() const {
        std::vector<Vec2> centres;
        for (const DrawItem& item : engine.LastDrawList().items) {
            if (item.kind != DrawItem::Kind::Sprite) continue;
            // The sum relies on a new Vec2 starting at zero.
            Vec2 sum;
            for (const Vec2& c : item.corners) sum = sum + c;
            // The mean of the four corners is the middle of the quad however it is turned or
            // scaled.
            centres.push_back(sum * 0.25f);
        }
        return centres;
    }

    // The pivot is in the middle, so the centre of a quad is the particle's own position, which
    // DrawnCentres depends on. Emitters hold this sprite's address, so it is a member of the
    // fixture and not a local of NewEmitter.
    Sprite dot{-1, 32, 32, 100, {0.5f, 0.5f}, {0, 0, 0, 0}};
};

TEST_F(ParticleEmitterTest, BurstAtZeroIsThereAfterTheFirstFrame) {
    ParticleEmitter* e = NewEmitter();
    e->Bursts = {{0, 12}};
    Frames(1);
    EXPECT_EQ(e->ParticleCount(), 12u);
    EXPECT_EQ(DrawnCentres().size(), 12u);
    // The total is now just over one second, well inside the five-second cycle and the ten-second
    // lives, so only a second firing could change the count.
    Frames(kFramesPerSecond);
    EXPECT_EQ(e->ParticleCount(), 12u) << "a burst fires once per cycle";
}

// An effect made after another went takes over its storage, and none of its particles.
TEST_F(ParticleEmitterTest, AnEmitterAfterOneThatWentStartsWithOnlyItsOwnParticles) {
    ParticleEmitter* gone = NewEmitter();
    gone->Bursts = {{0, 40}};
    Frames(1);
    ASSERT_EQ(gone->ParticleCount(), 40u);
    Destroy(gone->GetObject());
    // Gives the destruction a frame to finish, so the first emitter's storage is free before the
    // next one is made.
    Frames(1);

    Object* o = NewObject("Emitter");
    ParticleEmitter* next = nullptr;
    {
        const World::Build build(engine.GetWorld());  // the burst is set before it wakes, as templates do
        next = NewEmitter(o);
        next->Bursts = {{0, 12}};
    }
    Frames(1);
    // Particles left over in the reused storage would show here as up to 52 instead of 12.
    EXPECT_EQ(next->ParticleCount(), 12u);
    EXPECT_EQ(DrawnCentres().size(), 12u);
}

// Storage set aside at a scene's load is what its first large effect takes, one spare each.
TEST_F(ParticleEmitterTest, StockedStorageGoesToTheFirstEffectsThatFitIt) {
    // The larger size comes first on purpose: taking the first spare that fits would give 333 to
    // the first effect, and only a search for the smallest gives it 331.
    constexpr std::size_t kStocked[] = {333, 331};  // sizes no other effect leaves behind
    ParticleEmitter::StockSpareStorage(kStocked);
    ParticleEmitter::StockSpareStorage(kStocked);  // already held: nothing more is set aside
    std::vector<ParticleEmitter*> effects;
    {
        const World::Build build(engine.GetWorld());  // bursts set before they wake, as templates do
        for (int i = 0; i < 3; ++i) {
            effects.push_back(NewEmitter());
            effects.back()->Bursts = {{0, 330}};
        }
    }
    // Capacity is read before any frame runs, so the storage must already be taken when the build
    // scope closes. Each effect needs room for 330: the first takes 331, the second 333, and the
    // third finds no spare and gets exactly 330.
    EXPECT_EQ(effects[0]->StorageCapacity(), 331u) << "the smallest spare that holds it";
    EXPECT_EQ(effects[1]->StorageCapacity(), 333u);
    EXPECT_EQ(effects[2]->StorageCapacity(), 330u) << "only two were stocked";
    Frames(1);
    EXPECT_EQ(effects[1]->ParticleCount(), 330u);
}

TEST_F(ParticleEmitterTest, LoopingBurstFiresOncePerCycle) {
    ParticleEmitter* e = NewEmitter();
    e->Duration = 0.5f;
    e->Looping = true;
    e->Bursts = {{0, 5}, {0.2f, 1}};
    // 45 frames are 0.75 seconds. The first cycle gives 5 + 1, and the second gives 5 at 0.5 s and
    // 1 at 0.7 s, so 12 in all, with none old enough to have gone.
    Frames(kFramesPerSecond * 3 / 4);  // the first cycle and half of the second
    EXPECT_EQ(e->ParticleCount(), 12u);
}

TEST_F(ParticleEmitterTest, BurstAtTheVeryEndOfACycleFires) {
    ParticleEmitter* e = NewEmitter();
    e->Duration = 0.5f;
    // The burst time equals Duration, so a check that takes only times before the end of the cycle
    // would skip it. The emitter does not loop, so there is no later cycle to catch it.
    e->Bursts = {{0.5f, 3}};
    Frames(kFramesPerSecond);
    EXPECT_EQ(e->ParticleCount(), 3u);
}

TEST_F(ParticleEmitterTest, RateOverOneSecondGivesAboutTheRate) {
    ParticleEmitter* e = NewEmitter();
    // 50 a second is five sixths of a particle per frame, so the fraction has to carry over from
    // frame to frame; dropping it would emit nothing at all. The tolerance of 2 leaves room at the
    // first and last frame.
    e->RateOverTime = 50;
    Frames(kFramesPerSecond);
    EXPECT_NEAR(static_cast<double>(e->ParticleCount()), 50.0, 2.0);
}

TEST_F(ParticleEmitterTest, ParticlesGoWhenTheirLifetimeEnds) {
    ParticleEmitter* e = NewEmitter();
    e->Duration = 0.2f;
    e->StartLifetime = {0.5f, 0.5f};
    e->Bursts = {{0, 10}};
    // 24 frames are 0.4 s, before the lives end at 0.5 s. The 18 that follow bring it to 0.7 s,
    // past both the lives and the 0.2 s cycle, which is why IsAlive must then be false.
    Frames(kFramesPerSecond * 4 / 10);
    EXPECT_EQ(e->ParticleCount(), 10u);
    Frames(kFramesPerSecond * 3 / 10);
    EXPECT_EQ(e->ParticleCount(), 0u);
    EXPECT_FALSE(e->IsAlive());
    EXPECT_TRUE(DrawnCentres().empty());
}

TEST_F(ParticleEmitterTest, ZeroScaleShapeSpawnsAtTheTransformedOffset) {
    Object* o = NewObject("Emitter");
    o->LocalPosition = {2, 1, 0};
    o->LocalRotation = {0, 0, 90};
    ParticleEmitter* e = NewEmitter(o);
    // Turned by 90 degrees, the offset (0.5, 0) becomes (0, 0.5); added to the position (2, 1) it
    // gives (2, 1.5), the one point where all twenty must appear.
    e->ShapeOffset = {0.5f, 0, 0};
    e->Bursts = {{0, 20}};
    Frames(1);
    const auto centres = DrawnCentres();
    ASSERT_EQ(centres.size(), 20u);
    for (const Vec2& c : centres) {
        EXPECT_NEAR(c.x, 2.f, 1e-4f);
        EXPECT_NEAR(c.y, 1.5f, 1e-4f);
    }
}

TEST_F(ParticleEmitterTest, BoxShapeSpawnsFillTheTransformedBoxAndStayInIt) {
    Object* parent = NewObject("Board");
    // An uneven scale above a turned child skews the box in world space. The test therefore takes
    // each centre back through the inverse transform and checks it against the plain box in local
    // space.
    parent->LocalScale = {2, 0.5f, 1};
    Object* o = NewObject("Emitter", parent);
    o->LocalPosition = {1, -2, 0};
    o->LocalRotation = {0, 0, 30};
    ParticleEmitter* e = NewEmitter(o);
    // Keeps the cycle from starting, so the 300 particles of Emit are the only ones.
    e->PlayOnAwake = false;
    // Fitted at run time, as the game fits a smash to a box.
    e->ShapeOffset = {0.3f, 0.2f, 0};
    // The box is centred on the offset, so a spawn may lie at most half of each side away: 0.75 in
    // x and 0.5 in y.
    e->ShapeScale = {1.5f, 1, 0};
    e->Emit(300);
    Frames(1);

    const Affine toLocal = o->LocalToWorld().Inverse();
    // Each minimum starts far above and each maximum far below any real coordinate, so the first
    // particle replaces them all.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    const auto centres = DrawnCentres();
    ASSERT_EQ(centres.size(), 300u);
    for (const Vec2& c : centres) {
        const Vec3 local = toLocal.Apply({c.x, c.y, 0});
        EXPECT_LE(std::abs(local.x - 0.3f), 0.75f + 1e-3f);
        EXPECT_LE(std::abs(local.y - 0.2f), 0.5f + 1e-3f);
        minX = std::min(minX, local.x), maxX = std::max(maxX, local.x);
        minY = std::min(minY, local.y), maxY = std::max(maxY, local.y);
    }
    // The full widths are 1.5 and 1. Spawns drawn over half the box would stay inside the limits
    // above but spread at most 0.75 and 0.5, and fail here.
    EXPECT_GT(maxX - minX, 1.3f) << "spawns should spread over the whole box";
    EXPECT_GT(maxY - minY, 0.85f);
}

TEST_F(ParticleEmitterTest, WorldSpaceParticlesStayWhenTheEmitterMoves) {
    ParticleEmitter* world = NewEmitter();
    ParticleEmitter* local = NewEmitter();
    local->SimulationSpace = ParticleEmitter::Space::Local;
    local->SortingOrder = 1;  // drawn after the world-space one
    world->Emit(1);
    local->Emit(1);
    // The objects move only after both have emitted. The world-space particle must keep the origin
    // it was born at, while the local one is carried along to x = 1.
    world->GetObject()->LocalPosition = {1, 0, 0};
    local->GetObject()->LocalPosition = {1, 0, 0};
    Frames(1);
    const auto centres = DrawnCentres();
    ASSERT_EQ(centres.size(), 2u);
    EXPECT_NEAR(centres[0].x, 0.f, 1e-4f);
    EXPECT_NEAR(centres[1].x, 1.f, 1e-4f);
}

TEST_F(ParticleEmitterTest, GravityPullsDownEvenInATurnedLocalEmitter) {
    Object* o = NewObject("Emitter");
    // After a half turn the emitter's own down points up in the world, so gravity applied in local
    // axes without turning it back would send the particle upwards.
    o->LocalRotation = {0, 0, 180};
    ParticleEmitter* e = NewEmitter(o);
    e->SimulationSpace = ParticleEmitter::Space::Local;
    e->Gravity = {0, -10, 0};
    e->Emit(1);
    Frames(kFramesPerSecond / 2);
    const auto centres = DrawnCentres();
    ASSERT_EQ(centres.size(), 1u);
    // From rest, half a second at 10 units per second squared is a fall of about 1.25 units. The
    // limit of 0.5 checks the direction without depending on how the steps are integrated.
    EXPECT_LT(centres[0].y, -0.5f);
    EXPECT_NEAR(centres[0].x, 0.f, 1e-3f);
}

TEST_F(ParticleEmitterTest, MaxParticlesCaps) {
    ParticleEmitter* e = NewEmitter();
    e->MaxParticles = 30;
    // The burst is cut to the 30 that fit, and Emit on a full emitter adds none; neither pushes
    // out older particles to make room in the count.
    e->Bursts = {{0, 100}};
    Frames(1);
    EXPECT_EQ(e->ParticleCount(), 30u);
    e->Emit(10);
    EXPECT_EQ(e->ParticleCount(), 30u);
}

TEST_F(ParticleEmitterTest, StopKeepsParticlesAndStopClearRemovesThem) {
    ParticleEmitter* e = NewEmitter();
    e->RateOverTime = 100;
    Frames(10);
    // Ten frames at 100 a second give about 16 particles. The exact number does not matter, only
    // that it is above zero, or the comparison after Stop would prove nothing.
    const std::size_t before = e->ParticleCount();
    ASSERT_GT(before, 0u);
    e->Stop();
    Frames(10);
    EXPECT_EQ(e->ParticleCount(), before) << "no new particles, and the old ones live on";
    EXPECT_TRUE(e->IsAlive());
    EXPECT_FALSE(e->IsEmitting());
    // The count is read with no frame in between, so clearing has to take effect within the call.
    e->Stop(true);
    EXPECT_EQ(e->ParticleCount(), 0u);
    EXPECT_FALSE(e->IsAlive());
}

TEST_F(ParticleEmitterTest, PlayOnAwakeSwitchedOffBeforeTheFirstFrameHolds) {
    ParticleEmitter* e = NewEmitter();
    // The component already exists here, so the choice to play must be read no earlier than the
    // first frame. Play then starts the cycle from its beginning, which is why the burst at time 0
    // still fires.
    e->PlayOnAwake = false;
    e->Bursts = {{0, 4}};
    Frames(5);
    EXPECT_EQ(e->ParticleCount(), 0u);
    e->Play();
    Frames(1);
    EXPECT_EQ(e->ParticleCount(), 4u);
}

TEST_F(ParticleEmitterTest, DrawsOldestFirst) {
    ParticleEmitter* e = NewEmitter();
    e->StartColour = {1, 0, 0, 1};
    e->Emit(1);
    // Colour is taken when a particle is emitted, so the first one stays red. Both come from one
    // emitter at the same place, which leaves age as the only thing to order them.
    e->StartColour = {0, 0, 1, 1};
    e->Emit(1);
    Frames(1);
    const auto& items = engine.LastDrawList().items;
    ASSERT_EQ(items.size(), 2u);
    // The outer brackets are needed: the preprocessor would otherwise split the macro's arguments
    // at the commas inside the braces.
    EXPECT_EQ(items[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(items[1].color, (Color{0, 0, 1, 1}));
}

TEST_F(ParticleEmitterTest, DestroyWhenDoneRemovesTheObjectAfterTheLastParticle) {
    ParticleEmitter* e = NewEmitter();
    e->Duration = 0.2f;
    e->StartLifetime = {0.5f, 0.5f};
    e->Bursts = {{0, 5}};
    e->DestroyWhenDone = true;
    // The emitter goes with its object, so e must not be used after that. The Ref turns false
    // instead, and it has to be taken while e is still valid.
    const Ref<Object> object = e->GetObject();
    Frames(kFramesPerSecond * 3 / 10);
    ASSERT_TRUE(object);
    EXPECT_EQ(e->ParticleCount(), 5u) << "the cycle is over but the particles are not";
    Frames(kFramesPerSecond * 4 / 10);
    EXPECT_FALSE(object);
}

TEST_F(ParticleEmitterTest, LoopingEffectIsNotDestroyedWhileLooping) {
    ParticleEmitter* e = NewEmitter();
    e->Duration = 0.2f;
    e->Looping = true;
    e->StartLifetime = {0.1f, 0.1f};
    // Each particle lives from 0.15 to 0.25 s and the next comes at 0.35 s, so about 0.1 s of each
    // cycle has no particles. An effect judged by its count alone would be destroyed in that gap.
    e->Bursts = {{0.15f, 1}};
    e->DestroyWhenDone = true;
    const Ref<Object> object = e->GetObject();
    Frames(kFramesPerSecond);
    EXPECT_TRUE(object);
}

TEST_F(ParticleEmitterTest, ParticlesLeaveTheGameGeneratorAlone) {
    Random::Seed(1234);
    std::vector<int> expected;
    // The range is wide so that eight equal draws cannot plausibly happen by chance.
    for (int i = 0; i < 8; ++i) expected.push_back(Random::Range(0, 1 << 30));

    Random::Seed(1234);
    ParticleEmitter* e = NewEmitter();
    // These ranges have different ends, so the emitter needs random values for them. If it drew
    // even one from the game's generator, the sequence read afterwards would be shifted.
    e->StartSpeed = {1, 3};
    e->StartLifetime = {0.1f, 2};
    e->StartSize = {0.1f, 0.4f};
    e->StartRotation = {0, 360};
    e->AngularVelocity = {-90, 90};
    e->ShapeScale = {1, 1, 0};
    e->RateOverTime = 200;
    e->Bursts = {{0, 50}};
    e->Emit(20);
    Frames(kFramesPerSecond / 2);
    ASSERT_GT(e->ParticleCount(), 0u);

    std::vector<int> after;
    for (int i = 0; i < 8; ++i) after.push_back(Random::Range(0, 1 << 30));
    EXPECT_EQ(after, expected);
}

// A simulation keeps only lifetimes, one age per batch emitted between two updates: each step
// of an effect's life must still come on the frame it comes when the particles move.
struct AgeingCase {
    const char* name;
    void (*set)(ParticleEmitter&);  // before the first frame
    // Called before each frame; lifetimes are whole frames apart from one batch to the next.
    void (*beforeFrame)(ParticleEmitter&, int frame);
};
// GoogleTest finds this by its name and argument type and prints the case's name in messages,
// where it would otherwise print raw bytes.
[[maybe_unused]] void PrintTo(const AgeingCase& c, std::ostream* os) { *os << c.name; }

class SimulatedParticles : public ParticleEmitterTest, public ::testing::WithParamInterface<AgeingCase> {
protected:
    // The history of one run, compared as a whole. The frame on which the object goes adds no
    // count, so an effect gone after 43 frames has 42 counts.
    struct Life {
        std::vector<std::size_t> counts;  // after each frame
        int goneAfter = -1;               // frames until DestroyWhenDone removed the object
        bool operator==(const Life&) const = default;
    };

    // Plays the case once in the given mode, for at most 180 frames, and stops as soon as the
    // object is gone.
    Life Play(bool moving) {
        ParticleEmitter::MoveParticles = moving;
        ParticleEmitter* e = NewEmitter();
        e->DestroyWhenDone = true;
        GetParam().set(*e);
        const Ref<Object> object = e->GetObject();
        Life life;
        for (int frame = 0; frame < 3 * kFramesPerSecond && object; ++frame) {
            GetParam().beforeFrame(*e, frame);
            Frames(1);
            // The emitter may be read only while its object exists, hence the check after the step
            // as well as in the loop's condition.
            if (object) life.counts.push_back(e->ParticleCount());
            if (!object) life.goneAfter = frame + 1;
        }
        return life;
    }
    // The switch is static and shared with the other tests in the program, so it is put back here,
    // which also covers a test that ends early on a failed assertion.
    ~SimulatedParticles() override { ParticleEmitter::MoveParticles = true; }
};

TEST_P(SimulatedParticles, LiveAndGoOnTheFramesTheyDoWhenTheyMove) {
    const Life drawn = Play(true);
    const Life simulated = Play(false);
    // Without this, two runs that both reached the frame limit would match with goneAfter at -1
    // and say nothing about the removal.
    ASSERT_GT(drawn.goneAfter, 0) << "the case plays out within its frames";
    EXPECT_EQ(simulated, drawn);
}

INSTANTIATE_TEST_SUITE_P(Engine, SimulatedParticles,
                         ::testing::Values(AgeingCase{"one burst",
                                                      [](ParticleEmitter& e) {
                                                          e.Duration = 0.2f;
                                                          e.StartLifetime = {0.5f, 0.5f};
                                                          e.Bursts = {{0, 8}};
                                                      },
                                                      [](ParticleEmitter&, int) {}},
                                           AgeingCase{"bursts over a cycle",
                                                      [](ParticleEmitter& e) {
                                                          e.Duration = 0.5f;
                                                          e.StartLifetime = {0.3f, 0.3f};
                                                          // With lives of 0.3 s the first batch ends at 0.3 s,
                                                          // after the third has come, and the last ends at
                                                          // 0.55 s, after the cycle.
                                                          e.Bursts = {{0, 3}, {0.1f, 5}, {0.25f, 2}};
                                                      },
                                                      [](ParticleEmitter&, int) {}},
                                           AgeingCase{"a steady rate",
                                                      [](ParticleEmitter& e) {
                                                          e.Duration = 0.4f;
                                                          e.StartLifetime = {0.25f, 0.25f};
                                                          // 45 a second is 0.75 per frame, so some frames emit
                                                          // nothing and batches do not line up with frames.
                                                          e.RateOverTime = 45;
                                                      },
                                                      [](ParticleEmitter&, int) {}},
                                           AgeingCase{
                                               "lifetimes changing between and within batches",
                                               [](ParticleEmitter& e) {
                                                   e.PlayOnAwake = false;
                                                   e.StartLifetime = {0.4f, 0.4f};
                                               },
                                               [](ParticleEmitter& e, int frame) {
                                                   if (frame > 6) return;
                                                   // The four calls fall between the same two updates,
                                                   // so they share one age while their lives differ and
                                                   // are out of order: the second group dies first. A
                                                   // batch cannot be dropped as a whole or from its
                                                   // front alone.
                                                   const float lives[] = {0.4f, 0.1f, 0.7f, 0.25f};
                                                   for (float life : lives) {
                                                       e.StartLifetime = {life + frame / 60.f, life + frame / 60.f};
                                                       e.Emit(frame % 3 + 1);
                                                   }
                                               }},
                                           AgeingCase{"a cap that drops emissions",
                                                      [](ParticleEmitter& e) {
                                                          e.Duration = 0.5f;
                                                          e.MaxParticles = 12;
                                                          e.StartLifetime = {0.2f, 0.2f};
                                                          // Two particles per frame meet a cap that the burst
                                                          // leaves only two short of, so emissions are dropped
                                                          // until the burst's 0.2 s lives end and make room.
                                                          e.RateOverTime = 120;
                                                          e.Bursts = {{0, 10}};
                                                      },
                                                      [](ParticleEmitter&, int) {}},
                                           AgeingCase{"a lifetime of zero",
                                                      [](ParticleEmitter& e) {
                                                          e.PlayOnAwake = false;
                                                          // The shortest possible life: both modes must agree
                                                          // on whether such particles are counted at all and
                                                          // on when the object goes.
                                                          e.StartLifetime = {0, 0};
                                                      },
                                                      [](ParticleEmitter& e, int frame) {
                                                          if (frame == 0) e.Emit(4);
                                                      }}));

}  // namespace
}  // namespace eng
