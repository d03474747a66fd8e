#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/board/ConveyorBeltScript.h"
#include "game/boxes/ScoreScript.h"
#include "game/gameover/GameOverScoresScript.h"
#include "game/menus/LetsBoxOpenerScript.h"
#include "game/persistence/GlobalScript.h"
#include "game/progression/PauseButtonScript.h"
#include "support/BoxFixture.h"
#include "support/GameFixture.h"
#include "support/GameOverFixture.h"
#include "support/TestSaveFolder.h"

namespace {

// A game of the mode, put in motion by its own start sequence.
class ModeGame : public GameFixture {
protected:
    explicit ModeGame(const char* mode) : GameFixture(mode) {
        BuildGrid();
        auto* skill = World().FindComponent<SkillScalerScript>();
        for (int i = 0; i < 20 * 60 && !skill->GameInMotion; ++i) Frames(1);
    }
};

struct OfferCase {
    const char* mode;
    int shapesPlayed;
    bool offered;
};
[[maybe_unused]] void PrintTo(const OfferCase& c, std::ostream* os) {
    *os << c.mode << " after " << c.shapesPlayed << " shapes";
}

class ContinueOffer : public WithGameOver<ModeGame>, public ::testing::WithParamInterface<OfferCase> {
protected:
    ContinueOffer() : WithGameOver<ModeGame>(GetParam().mode) {}
};

TEST_P(ContinueOffer, ComesOnlyToAPersonsClassicOrMarathonGameAfterTenShapes) {
    const OfferCase& c = GetParam();
    ASSERT_TRUE(Skill()->GameInMotion);
    SetShapesPlayed(c.shapesPlayed);
    GameOver()->StartGameOver();
    GameOver()->StartGameOver();  // a second end while the first runs is ignored
    EXPECT_TRUE(GameOver()->GameOverOccuring);
    EXPECT_EQ(Offer() != nullptr, c.offered);
    EXPECT_EQ(Skill()->GamePaused, c.offered);
    if (c.offered) {
        EXPECT_FALSE(Skill()->ContinueAvailable) << "one offer a game";
    } else {
        EXPECT_TRUE(RunUntil([this] { return !Skill()->GameInMotion; }));
    }
}

INSTANTIATE_TEST_SUITE_P(GameOver, ContinueOffer,
                         ::testing::Values(OfferCase{"Classic", 10, false}, OfferCase{"Classic", 11, true},
                                           OfferCase{"Marathon", 11, true}, OfferCase{"Marathon", 3, false},
                                           OfferCase{"ClassicAIMode", 40, false},
                                           OfferCase{"MarathonAIMode", 40, false}, OfferCase{"Practice", 40, false}),
                         [](const auto& info) {
                             return std::string(info.param.mode) + "After" + std::to_string(info.param.shapesPlayed);
                         });

// A Classic game with a 3 x 3 box and two loose tiles on the board and a full belt.
class ContinueTest : public WithGameOver<BoxFixture> {
protected:
    ContinueTest() {
        // The start sequence has put the game in motion (the pause button comes then).
        RunUntil([this] { return World().FindComponent<BasicPauseButtonScript>() != nullptr; });
        box = FormBox(0, 0, 3, 3, 2);
        Lay(5, 5);
        Lay(4, 0);
        score = Get<UIKeeperScript>()->_ScoreScript.get();
    }

    eng::Ref<BigBoxScript> box;
    ScoreScript* score = nullptr;
};

TEST_F(ContinueTest, TheButtonsIgnoreTapsForTheFirstMoments) {
    SetShapesPlayed(11);
    GameOver()->StartGameOver();
    Seconds(0.5f);
    Answer(true);
    Seconds(0.2f);
    Answer(false);
    EXPECT_EQ(ads->Shown, 0);
    ASSERT_NE(Offer(), nullptr);
    EXPECT_FALSE(ScreenShown());
    Seconds(1.0f);
    Answer(true);
    EXPECT_EQ(ads->Shown, 1);
    EXPECT_TRUE(ads->Initialized);
    EXPECT_TRUE(ads->TestMode);
}

TEST_F(ContinueTest, AFinishedAdClearsTheBoardAndBeltAndPlayResumesOnce) {
    ConveyorBeltScript* belt = Belt();
    ASSERT_GE(belt->BoxCount(), 3);
    const eng::Ref<ConveyorBoxScript> newest = belt->_ConveyorBoxScripts.back();
    const float interval = Skill()->TimeBetweenEachBoxAddition;
    const std::int32_t boxValue = box->GetBigBoxTextClass().GetBoxScore();
    const std::int32_t before = score->ActualScore;
    std::filesystem::remove(TestSavePath());

    OfferAndWait();
    Answer(true);
    ASSERT_TRUE(ads->Showing());
    EXPECT_TRUE(Offer()->WaitingForAd);
    Seconds(1);  // the advertisement takes its time; nothing moves meanwhile
    EXPECT_TRUE(Skill()->GamePaused);
    ASSERT_TRUE(ads->Answer(eng::ShowResult::Finished));
    EXPECT_TRUE(std::filesystem::exists(TestSavePath()));

    bool openerSeen = false;
    ASSERT_TRUE(RunUntil([&] {
        openerSeen = openerSeen || World().FindComponent<LetsBoxOpenerScript>();
        return !Offer();
    }));
    EXPECT_TRUE(openerSeen);
    ASSERT_EQ(belt->BoxCount(), 1);
    EXPECT_EQ(belt->_ConveyorBoxScripts.front().get(), newest.get());
    EXPECT_FALSE(box);
    EXPECT_EQ(score->ActualScore, before + boxValue);
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y) EXPECT_FALSE(At(x, y)->Occupied) << x << "," << y;
    EXPECT_FLOAT_EQ(Skill()->TimeBetweenEachBoxAddition, std::max(interval + 0.5f, 2.0f));
    EXPECT_FALSE(Skill()->GamePaused);
    EXPECT_FALSE(GameOver()->GameOverOccuring);
    EXPECT_TRUE(Skill()->GameInMotion);
    EXPECT_FALSE(ScreenShown());

    GameOver()->StartGameOver();  // the next end of the game is final
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_TRUE(RunUntil([this] { return ScreenShown(); }));
}

struct EndCase {
    const char* name;
    bool ready;
    bool continues;  // true: tap continue; false: give up
    eng::ShowResult result;
    bool resumes;
    const char* logLine;
};
[[maybe_unused]] void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class ContinueAnswer : public ContinueTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ContinueAnswer, EndsOrResumesTheGame) {
    const EndCase& c = GetParam();
    ads->Ready = c.ready;
    eng::Log::Clear();
    OfferAndWait();
    Answer(c.continues);
    if (ads->Showing()) ads->Answer(c.result);
    ASSERT_TRUE(RunUntil([this] { return !Offer(); }));
    EXPECT_EQ(GameOver()->GameOverOccuring, !c.resumes);
    EXPECT_EQ(Skill()->GamePaused, !c.resumes);
    if (c.logLine) {
        const auto& log = eng::Log::Recent();
        EXPECT_NE(std::find(log.begin(), log.end(), c.logLine), log.end()) << c.logLine;
    }
    if (!c.resumes) {
        EXPECT_TRUE(RunUntil([this] { return ScreenShown(); }));
    }
}

INSTANTIATE_TEST_SUITE_P(
    GameOver, ContinueAnswer,
    ::testing::Values(
        EndCase{"Finished", true, true, eng::ShowResult::Finished, true, "The ad was successfully shown."},
        EndCase{"Skipped", true, true, eng::ShowResult::Skipped, false, "The ad was skipped before reaching the end."},
        EndCase{"Failed", true, true, eng::ShowResult::Failed, false, "error: The ad failed to be shown."},
        EndCase{"NotReady", false, true, eng::ShowResult::Failed, true, "Ads not ready for placement 'rewardedVideo'"},
        EndCase{"GiveUp", true, false, eng::ShowResult::Failed, false, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContinueTest, GameOverSmashesTheBoxesLeftAndCountsThemBeforeReadingTheScore) {
    const std::int32_t expected = score->ActualScore + box->GetBigBoxTextClass().GetBoxScore();
    const int gamesBefore = GlobalScript::Instance->TotalGamesPlayed;
    const std::int32_t pointsBefore = GlobalScript::Instance->TotalPointsCollected;
    eng::Ref<SingleBoxScript> loose = At(5, 5)->GetSBSOccupying();
    SetShapesPlayed(5);
    GameOver()->StartGameOver();
    ASSERT_TRUE(RunUntil([this] { return ScreenShown(); }));
    EXPECT_FALSE(box);
    EXPECT_FALSE(loose) << "loose tiles fall off and go";
    EXPECT_FALSE(Skill()->GameInMotion);
    EXPECT_EQ(GlobalScript::Instance->TotalGamesPlayed, gamesBefore + 1);
    EXPECT_EQ(GlobalScript::Instance->TotalPointsCollected, pointsBefore + expected);
    auto* scores = World().FindComponent<GameOverScoresScript>();
    ASSERT_TRUE(RunUntil([&] { return (scores = World().FindComponent<GameOverScoresScript>()) && !scores->Busy; }));
    EXPECT_EQ(scores->ScoreTM->Text, std::to_string(expected));
}

// A box of 5 x 5 empties part of the belt when smashed; at game over the belt's boxes are
// already falling away, and the smash must find them gone.
class BigBoxAtGameOver : public WithGameOver<BoxFixture> {};

TEST_F(BigBoxAtGameOver, SmashesWhileTheBeltFallsAway) {
    RunUntil([this] { return World().FindComponent<BasicPauseButtonScript>() != nullptr; });
    eng::Ref<BigBoxScript> big = FormBox(0, 0, 5, 5);
    ASSERT_GE(Belt()->BoxCount(), 3);
    GameOver()->StartGameOver();
    ASSERT_TRUE(RunUntil([this] { return ScreenShown(); }));
    EXPECT_FALSE(big);
}

}  // namespace
