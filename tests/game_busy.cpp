#include <gtest/gtest.h>

#include "game/board/BoxDropScript.h"
#include "game/board/PlayableShapeTriplerScript.h"
#include "game/board/ValidPlacementScript.h"
#include "game/boxes/BoxCheckerScript.h"
#include "game/boxes/BoxEvolutionScript.h"
#include "game/boxes/ChancellorOfTheBoxCheckerScript.h"
#include "game/progression/GameTowerScript.h"
#include "game/progression/SkillScalerScript.h"
#include "game/setup/BusyScript.h"
#include "support/GameFixture.h"

namespace {

class Busy : public GameFixture {
protected:
    Busy() {
        BuildGrid();
        busy = Get<BusyScript>();
    }
    // The clock also ran while the game was not in motion; a free frame in motion resets it.
    void InMotion(bool on) {
        Get<SkillScalerScript>()->GameInMotion = on;
        Frames(1);
    }
    bool BannerShown() { return World().Find("FixBannerGO") != nullptr; }
    // Frames run until the watchdog starts a repair.
    int FramesUntilRepair() {
        int frames = 0;
        while (!busy->Fixing && frames < 2 * kFiveSeconds) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
    static constexpr int kFiveSeconds = 300;  // frames at 1/60 s
    BusyScript* busy = nullptr;
};

TEST_F(Busy, AggregateFollowsEachSource) {
    InMotion(true);
    EXPECT_FALSE(busy->BUSY);
    bool* sources[] = {&Get<BoxEvolutionScript>()->Busy,
                       &Get<BoxCheckerScript>()->Busy,
                       &Get<BoxDropScript>()->Busy,
                       &Get<PlayableShapeTriplerScript>()->Busy,
                       &Get<ChancellorOfTheBoxCheckerScript>()->Busy,
                       &Get<GameTowerScript>()->Busy,
                       &Get<ValidPlacementScript>()->DroppingBoxes};
    for (bool* flag : sources) {
        *flag = true;
        busy->SetBUSY();
        EXPECT_TRUE(busy->BUSY);
        *flag = false;
        busy->SetBUSY();
        EXPECT_FALSE(busy->BUSY);
    }
}

TEST_F(Busy, NotInMotionIsBusyButNeverRepaired) {
    // Before the game is put in motion, and after it is stopped.
    auto* skill = Get<SkillScalerScript>();
    for (int i = 0; i < kFiveSeconds && !skill->GameInMotion; ++i) Frames(1);
    EXPECT_EQ(busy->RepairsStarted, 0);
    skill->StopGame();
    Frames(2 * kFiveSeconds);
    EXPECT_TRUE(busy->BUSY);
    EXPECT_FALSE(busy->Fixing);
    EXPECT_EQ(busy->RepairsStarted, 0);
}

TEST_F(Busy, OneFreeFrameResetsTheClock) {
    InMotion(true);
    auto& flag = Get<BoxCheckerScript>()->Busy;
    flag = true;
    Frames(294);  // 4.9 s
    flag = false;
    Frames(1);
    EXPECT_EQ(busy->WaitTime, 0.f);
    flag = true;
    Frames(294);
    EXPECT_EQ(busy->RepairsStarted, 0);
    EXPECT_FALSE(BannerShown());
}

// A triple, then the no-moves drop, then a box: over 5 s busy in all, but never the same flags
// for 5 s, so the board is working, not stuck. The last flag left alone is caught 5 s later.
TEST_F(Busy, ChangingFlagsRestartTheClock) {
    InMotion(true);
    auto& triple = Get<PlayableShapeTriplerScript>()->Busy;
    auto& drop = Get<ValidPlacementScript>()->DroppingBoxes;
    auto& box = Get<BoxCheckerScript>()->Busy;
    triple = true;
    Frames(240);
    drop = true;  // overlaps the triple for a moment
    Frames(30);
    triple = false;
    Frames(240);
    box = true;
    drop = false;
    Frames(240);
    EXPECT_EQ(busy->RepairsStarted, 0);
    EXPECT_LT(busy->WaitTime, BusyScript::kStuckSeconds);

    const int frames = FramesUntilRepair();
    EXPECT_TRUE(busy->Fixing);
    EXPECT_NEAR((240 + frames) / 60.f, 5.0f, 0.02f);
}

TEST_F(Busy, StuckDropFlagIsClearedByTheFourthStepUnderABanner) {
    InMotion(true);
    auto* evolution = Get<BoxEvolutionScript>();
    auto* drop = Get<BoxDropScript>();
    evolution->Busy = true;
    drop->Busy = true;
    const int frames = FramesUntilRepair();
    ASSERT_TRUE(busy->Fixing);
    EXPECT_NEAR(frames / 60.f, 5.0f, 0.02f);
    EXPECT_TRUE(BannerShown());

    Frames(6);  // the first pause: then the evolution flag goes, the board is still busy
    EXPECT_FALSE(evolution->Busy);
    EXPECT_TRUE(drop->Busy);
    Frames(11);
    EXPECT_TRUE(drop->Busy);
    Frames(1);  // 0.3 s after the banner
    EXPECT_FALSE(drop->Busy);
    EXPECT_FALSE(busy->Fixing);
    EXPECT_FALSE(BannerShown());
    Frames(1);
    EXPECT_FALSE(busy->BUSY);
    EXPECT_EQ(busy->WaitTime, 0.f);
    EXPECT_EQ(busy->RepairsStarted, 1);
}

TEST_F(Busy, PlacementDropFlagIsClearedLastAndRepairRepeatsWhileStuck) {
    InMotion(true);
    auto* placement = Get<ValidPlacementScript>();
    placement->DroppingBoxes = true;
    FramesUntilRepair();
    ASSERT_TRUE(busy->Fixing);
    Frames(41);  // seven pauses of 0.1 s: after the banner and after each of the six flags
    EXPECT_TRUE(placement->DroppingBoxes);
    Frames(1);
    EXPECT_FALSE(placement->DroppingBoxes);
    EXPECT_FALSE(busy->Fixing);

    // A flag that comes straight back: the clock was not reset, so a new repair starts at once.
    placement->DroppingBoxes = true;
    Frames(2);
    EXPECT_TRUE(busy->Fixing);
    EXPECT_EQ(busy->RepairsStarted, 2);
}

}  // namespace
