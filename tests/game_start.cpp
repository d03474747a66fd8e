#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/core/World.h"
#include "game/board/ConveyorBeltScript.h"
#include "game/board/NextShapeCreatorScript.h"
#include "game/board/PlayableShapeScript.h"
#include "game/menus/LetsBoxOpenerScript.h"
#include "game/presentation/MusicMaster.h"
#include "game/presentation/QuickMusicScript.h"
#include "game/progression/SkillScalerScript.h"
#include "game/setup/UIKeeperScript.h"
#include "support/GameFixture.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kNever = -1;

// The frame on which each step of the start was first seen.
struct Milestones {
    int gridBuilt = kNever;
    int levelReset = kNever;
    int beltCreated = kNever;
    int firstBox = kNever;
    int slotsFilled = kNever;
    int fillDone = kNever;
    int openerShown = kNever;
    int inMotion = kNever;
    int mostBoxes = 0;
};

class StartSequence : public GameFixture, public ::testing::WithParamInterface<const char*> {
protected:
    StartSequence() : GameFixture(GetParam()) {}

    ConveyorBeltScript* Belt() { return Get<UIKeeperScript>()->_ConveyorBeltScript.get(); }
    bool SlotsFull() {
        for (const auto& shape : Get<NextShapeCreatorScript>()->_PlayableShapeScripts)
            if (!shape) return false;
        return true;
    }

    // Runs until the game is in motion (or 20 s), noting each step.
    Milestones RunStart() {
        Milestones m;
        auto seen = [](int& at, bool now, int frame) {
            if (at == kNever && now) at = frame;
        };
        auto* skill = Get<SkillScalerScript>();
        auto* creator = Get<NextShapeCreatorScript>();
        for (int f = 0; f < 20 * kFramesPerSecond && m.inMotion == kNever; ++f) {
            seen(m.gridBuilt, GridComplete(), f);
            seen(m.levelReset, !skill->Mode.empty(), f);
            seen(m.beltCreated, Belt() != nullptr, f);
            if (Belt()) {
                seen(m.firstBox, Belt()->BoxCount() > 0, f);
                m.mostBoxes = std::max(m.mostBoxes, Belt()->BoxCount());
            }
            seen(m.slotsFilled, SlotsFull(), f);
            seen(m.fillDone, m.beltCreated != kNever && !creator->Busy, f);
            seen(m.openerShown, World().FindComponent<LetsBoxOpenerScript>() != nullptr, f);
            seen(m.inMotion, skill->GameInMotion, f);
            Frames(1);
        }
        return m;
    }
};

TEST_P(StartSequence, RunsItsStepsInOrderUpToARunningBelt) {
    const Milestones m = RunStart();
    ASSERT_NE(m.inMotion, kNever);
    EXPECT_LE(m.gridBuilt, m.levelReset);
    EXPECT_LE(m.levelReset, m.beltCreated);
    EXPECT_LE(m.beltCreated, m.firstBox);
    EXPECT_LT(m.firstBox, m.slotsFilled);
    EXPECT_LE(m.slotsFilled, m.fillDone);
    EXPECT_LE(m.fillDone, m.openerShown);
    EXPECT_LT(m.openerShown, m.inMotion);

    EXPECT_EQ(Get<SkillScalerScript>()->Mode, GetParam());
    EXPECT_EQ(m.mostBoxes, 8);
    EXPECT_EQ(Belt()->BoxCount(), 5);
    EXPECT_TRUE(SlotsFull());
    EXPECT_EQ(Belt()->GetObject()->Parent(), World().Find("BaseGO"));
    EXPECT_NEAR(Belt()->GetObject()->Position().x, -99.f / 46, 1e-5f);
    EXPECT_NEAR(Belt()->GetObject()->Position().y, -223.f / 46, 1e-5f);

    // The timer runs: a short interval (read every frame) brings a box within a second.
    Get<SkillScalerScript>()->TimeBetweenEachBoxAddition = 0.2f;
    Frames(kFramesPerSecond);
    EXPECT_GT(Belt()->BoxCount(), 5);
}

TEST_P(StartSequence, AFixedNumberOfBoxesLeavesTheTimerUnstarted) {
    auto* skill = Get<SkillScalerScript>();
    auto* creator = Get<NextShapeCreatorScript>();
    for (int f = 0; f < 20 * kFramesPerSecond && !(Belt() && SlotsFull() && !creator->Busy); ++f) Frames(1);
    ASSERT_FALSE(skill->GameInMotion);
    skill->SetNumberOfBoxes = true;
    skill->NumberOfShapesBeforeGameOver = 5;
    skill->TimeBetweenEachBoxAddition = 0.2f;
    for (int f = 0; f < 10 * kFramesPerSecond && !skill->GameInMotion; ++f) Frames(1);
    ASSERT_TRUE(skill->GameInMotion);
    Frames(2 * kFramesPerSecond);
    EXPECT_EQ(Belt()->BoxCount(), 5);
}

INSTANTIATE_TEST_SUITE_P(Game, StartSequence, ::testing::Values("Classic", "Marathon", "Practice"));

}  // namespace

namespace {

// The music chosen at the start: read before the level reset rewrites the watch modes.
class StartMusic : public GameFixture, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {
protected:
    StartMusic() : GameFixture(GetParam().first) {}
};

TEST_P(StartMusic, TrackForTheMode) {
    Frames(2);
    const MusicMaster* music = MusicMaster::Find();
    ASSERT_NE(music, nullptr);
    const QuickMusicScript* player = music->_QuickMusicScript.get();
    const char* expected = GetParam().second;
    if (!*expected) {
        EXPECT_EQ(player, nullptr);
        return;
    }
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->QMAudionSource->Clip, eng::AssetStore::Get().GetClip(std::string("Sounds/Music/") + expected));
}

INSTANTIATE_TEST_SUITE_P(Modes, StartMusic,
                         ::testing::Values(std::pair{"Classic", "MUSHundredShapes"},
                                           std::pair{"MarathonAIMode", "MUSHundredShapes"},
                                           std::pair{"Practice", "MUSHundredShapes"}, std::pair{"Tutorial00", ""}),
                         [](const auto& info) { return std::string(info.param.first); });

}  // namespace
