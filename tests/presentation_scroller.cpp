#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/common/AssetNames.h"
#include "game/presentation/Mover.h"
#include "game/presentation/PresentationReport.h"
#include "game/presentation/TravelScrollerMasterScript.h"
#include "game/presentation/TravelScrollerScript.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/ScrollerTemplates.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/MenuSettled.h"

#ifndef CRATELUNE_TEST_ASSETS
#define CRATELUNE_TEST_ASSETS ""
#endif

namespace {

constexpr float kRightEdge = 13.826087f;
constexpr float kStep = 1.0f / 23.0f;
constexpr float kPositionTolerance = 1e-4f;

// The menu's scroller as the main menu makes it, headless at a chosen frame rate.
class ScrollerScene {
public:
    explicit ScrollerScene(int framesPerSecond)
        : platform(1.0f / static_cast<float>(framesPerSecond)), engine(platform, CRATELUNE_TEST_ASSETS) {
        eng::World::Current().CreateObject("Camera")->AddComponent<eng::Camera>();
        eng::World::Current().CreateObject("Services")->AddComponent<Mover>();
        RegisterScrollerTemplates();
        eng::Object* level = eng::Templates::Create(AssetNames::Templates::TravelLevelGO, {0, -4, 0}, nullptr);
        master = level->GetComponent<TravelScrollerMasterScript>();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame();
    }
    // Builds and runs frames until the landscape scrolls; false if it never does.
    bool BuildAndWait() {
        master->CreateClassicTravelo();
        for (int f = 0; f < 600 && master->Busy; ++f) Frames(1);
        return !master->Busy;
    }
    TravelScrollerScript& Piece(std::size_t i) { return *master->_TravelScrollerScripts.at(i).get(); }
    eng::Color Sky() const { return eng::Camera::Main()->Background; }

    eng::HeadlessPlatform platform;
    eng::Engine engine;
    TravelScrollerMasterScript* master = nullptr;
};

class Scroller : public ::testing::Test {
protected:
    ScrollerScene scene{60};
};

struct LayerCase {
    const char* name;
    std::size_t first;
    std::size_t pieces;
    int spacing;
    int jitter;
    float y;
    int ticksPerStep;
    int sortingOrder;
    float scale;
    float alpha;
    const char* pictures;
};

std::ostream& operator<<(std::ostream& out, const LayerCase& c) { return out << c.name; }

constexpr LayerCase kLayerCases[] = {
    {"back", 0, 3, 212, 0, 0, 16, -6, 1, 1, AssetNames::SpriteSets::TravelBackSprites},
    {"middle", 3, 6, 106, 0, -1, 8, -5, 1, 1, AssetNames::SpriteSets::TravelMidSprites},
    {"path", 9, 6, 106, 0, -3.8f, 4, -4, 1, 1, AssetNames::SpriteSets::TravelPathSprites},
    {"floor", 15, 6, 106, 0, -5.4f, 2, -3, 1, 1, AssetNames::SpriteSets::TravelForeFloorSprites},
    {"foreground", 21, 6, 106, 50, -3.55f, 2, 0, 2, 0.5f, AssetNames::SpriteSets::TravelForeSprites},
};

class ScrollerLayers : public Scroller, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(ScrollerLayers, ArePlacedInTableOrderWithTheirSpacingSpeedAndLook) {
    const LayerCase& c = GetParam();
    scene.master->CreateClassicTravelo();
    ASSERT_EQ(scene.master->_TravelScrollerScripts.size(), 27u);
    const eng::SpriteSet& set = eng::AssetStore::Get().GetSpriteSet(c.pictures);
    ASSERT_FALSE(set.empty());
    for (std::size_t i = 0; i < c.pieces; ++i) {
        SCOPED_TRACE(i);
        const TravelScrollerScript& piece = scene.Piece(c.first + i);
        EXPECT_EQ(piece.NumberOfTicksNeeded, c.ticksPerStep);
        EXPECT_EQ(piece.NumberOfJogsBeforeClicking, 636);
        EXPECT_FLOAT_EQ(piece.BaseVec.x, kRightEdge);
        EXPECT_FLOAT_EQ(piece.BaseVec.y, c.y);
        const int spaced = static_cast<int>(i) * c.spacing;
        EXPECT_LE(piece.Jogs, spaced);
        EXPECT_GT(piece.Jogs, spaced - std::max(c.jitter, 1));
        EXPECT_EQ(piece.ScrollSR->SortingOrder, c.sortingOrder);
        EXPECT_FLOAT_EQ(piece.ScrollTrans->LocalScale.x, c.scale);
        EXPECT_FLOAT_EQ(piece.ScrollSR->Tint.a, c.alpha);
        EXPECT_NE(std::find(set.begin(), set.end(), piece.ScrollSR->Picture), set.end());
        // Sunk by 100 / ticks per step until it rises.
        EXPECT_NEAR(piece.ScrollTrans->Position().y, c.y - 100.0f / static_cast<float>(c.ticksPerStep),
                    kPositionTolerance);
    }
    ASSERT_TRUE(scene.BuildAndWait());
    for (std::size_t i = 0; i < c.pieces; ++i) {
        const TravelScrollerScript& piece = scene.Piece(c.first + i);
        EXPECT_FLOAT_EQ(piece.ScrollTrans->Position().y, c.y) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(, ScrollerLayers, ::testing::ValuesIn(kLayerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scroller, IsBusyWhileTheSkyFadesInFromBlackToSkyBlueOverOneSecond) {
    scene.master->CreateClassicTravelo();
    EXPECT_TRUE(scene.master->Busy);
    EXPECT_FALSE(scene.master->Scrolling);
    EXPECT_EQ(scene.Sky(), (eng::Color{0, 0, 0, 1}));
    scene.Frames(30);
    EXPECT_TRUE(scene.master->Busy);
    EXPECT_NEAR(scene.Sky().g, 0.5f * TravelScrollerMasterScript::kSky.g, 0.02f);
    scene.Frames(29);
    EXPECT_TRUE(scene.master->Busy) << "the rise takes a whole second";
    scene.Frames(2);
    EXPECT_FALSE(scene.master->Busy);
    EXPECT_TRUE(scene.master->Scrolling);
    EXPECT_EQ(scene.Sky(), (eng::Color{0.5294118f, 0.8039216f, 0.92941177f, 1}));
}

TEST_F(Scroller, BuildsOnceWhenAskedAgain) {
    ASSERT_TRUE(scene.BuildAndWait());
    scene.master->CreateClassicTravelo();
    EXPECT_FALSE(scene.master->Busy);
    EXPECT_EQ(scene.master->_TravelScrollerScripts.size(), 27u);
}

// First pieces of the back, middle, path and floor layers start at the right edge.
struct SpeedCase {
    int framesPerSecond;
    std::size_t piece;
    int frames;
    int steps;
};

std::ostream& operator<<(std::ostream& out, const SpeedCase& c) {
    return out << c.framesPerSecond << " fps, piece " << c.piece << ", " << c.frames << " frames";
}

class ScrollerSpeeds : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(ScrollerSpeeds, StepAtOneTickAFrameBelowAHundredFramesASecond) {
    const SpeedCase& c = GetParam();
    ScrollerScene scene(c.framesPerSecond);
    ASSERT_TRUE(scene.BuildAndWait());
    TravelScrollerScript& piece = scene.Piece(c.piece);
    ASSERT_EQ(piece.Jogs, 0);
    scene.Frames(c.frames);
    EXPECT_EQ(piece.Jogs, c.steps);
    EXPECT_NEAR(piece.ScrollTrans->Position().x, kRightEdge - static_cast<float>(c.steps) * kStep, kPositionTolerance);
}

INSTANTIATE_TEST_SUITE_P(, ScrollerSpeeds,
                         ::testing::Values(SpeedCase{60, 0, 15, 0}, SpeedCase{60, 0, 16, 1}, SpeedCase{60, 0, 160, 10},
                                           SpeedCase{60, 3, 8, 1}, SpeedCase{60, 9, 4, 1}, SpeedCase{60, 15, 1, 0},
                                           SpeedCase{60, 15, 2, 1}, SpeedCase{60, 15, 100, 50},
                                           // A slow frame still ticks once.
                                           SpeedCase{30, 15, 100, 50}, SpeedCase{30, 0, 32, 2},
                                           // Above 100 frames a second the 0.01 s tick paces it.
                                           SpeedCase{200, 15, 400, 100}),
                         [](const auto& info) {
                             const SpeedCase& c = info.param;
                             return "Piece" + std::to_string(c.piece) + "At" + std::to_string(c.framesPerSecond) +
                                    "FpsFor" + std::to_string(c.frames) + "Frames";
                         });

TEST_F(Scroller, AFloorPieceTakes1272FramesForALapAndComesBackInAtTheRightEdge) {
    ASSERT_TRUE(scene.BuildAndWait());
    TravelScrollerScript& floor = scene.Piece(15);
    scene.Frames(1272);
    EXPECT_NEAR(floor.ScrollTrans->Position().x, -kRightEdge, kPositionTolerance);
    EXPECT_EQ(floor.Jogs, 0) << "the lap is rewound, the piece waits at the left edge";
    scene.Frames(2);
    EXPECT_NEAR(floor.ScrollTrans->Position().x, kRightEdge - kStep, kPositionTolerance);
}

TEST_F(Scroller, EveryPieceStaysOnTheLapWhileScrolling) {
    ASSERT_TRUE(scene.BuildAndWait());
    for (int f = 0; f < 2000; f += 50) {
        scene.Frames(50);
        for (std::size_t i = 0; i < 27; ++i) {
            const float x = scene.Piece(i).ScrollTrans->Position().x;
            // Foreground pieces start up to 49 steps beyond the right edge.
            EXPECT_LE(x, kRightEdge + 49 * kStep + kPositionTolerance) << i;
            EXPECT_GE(x, -kRightEdge - kPositionTolerance) << i;
        }
    }
}

TEST_F(Scroller, DescribesItsStateForTheDump) {
    EXPECT_EQ(DescribeTravelScroller(), R"({"busy":false,"scrolling":false,"pieces":0,"offset":0})");
    scene.master->CreateClassicTravelo();
    EXPECT_EQ(DescribeTravelScroller(), R"({"busy":true,"scrolling":false,"pieces":27,"offset":0})");
    ASSERT_TRUE(scene.BuildAndWait());
    scene.Frames(16);
    EXPECT_EQ(DescribeTravelScroller(), R"({"busy":false,"scrolling":true,"pieces":27,"offset":0.0434783})");
}

// What the main menu does when it opens: create the scroller at (0, -4, 0), build, wait.
class MenuLikeOpener : public eng::Component {
public:
    int framesWaited = -1;
    void Start() override { StartRoutine(OpenRoutine()); }

private:
    eng::Routine OpenRoutine() {
        eng::Object* level = eng::Templates::Create(AssetNames::Templates::TravelLevelGO, {0, -4, 0}, nullptr);
        TravelScrollerMasterScript* scroller = level->GetComponent<TravelScrollerMasterScript>();
        scroller->CreateClassicTravelo();
        const std::uint64_t from = eng::Time::FrameCount();
        co_await eng::WaitWhile([scroller] { return scroller->Busy; });
        framesWaited = static_cast<int>(eng::Time::FrameCount() - from);
    }
};

TEST(ScrollerInAMenu, ARoutineWaitingWhileItIsBusyGoesOnOnceTheLandscapeHasRisen) {
    ScrollerScene scene(60);
    auto* opener = eng::World::Current().CreateObject("Menu")->AddComponent<MenuLikeOpener>();
    scene.Frames(1);
    ASSERT_TRUE(TravelScrollerMasterScript::Exists());
    const TravelScrollerMasterScript& scroller = TravelScrollerMasterScript::Instance();
    EXPECT_EQ(scroller.GetObject()->Position().y, -4);
    scene.Frames(59);
    EXPECT_EQ(opener->framesWaited, -1);
    scene.Frames(3);
    EXPECT_GE(opener->framesWaited, 60);
    EXPECT_LE(opener->framesWaited, 62);
    EXPECT_TRUE(scroller.Scrolling);
}

TEST(ScrollerInAMenu, TheMenuSceneScrollsBehindItsButtons) {
    eng::HeadlessPlatform platform;
    eng::Engine engine(platform, CRATELUNE_TEST_ASSETS);
    RegisterScenes();
    eng::SceneManager::LoadScene("CrateluneMenuScene");
    ASSERT_TRUE(RunUntilMenuSettled([&engine] { engine.RunFrame(); }));
    ASSERT_TRUE(TravelScrollerMasterScript::Exists());
    const TravelScrollerMasterScript& scroller = TravelScrollerMasterScript::Instance();
    EXPECT_FALSE(scroller.Busy);
    EXPECT_TRUE(scroller.Scrolling);
    EXPECT_EQ(scroller._TravelScrollerScripts.size(), 27u);
}

TEST(ScrollerDump, IsNullWithoutAScroller) {
    eng::HeadlessPlatform platform;
    eng::Engine engine(platform, CRATELUNE_TEST_ASSETS);
    EXPECT_EQ(DescribeTravelScroller(), "null");
}

}  // namespace
