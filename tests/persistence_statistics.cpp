#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/persistence/GlobalScript.h"

namespace {

struct TimedGame {
    const char* Mode;
    float Classic;
    float Marathon;
};
[[maybe_unused]] void PrintTo(const TimedGame& c, std::ostream* os) { *os << (*c.Mode ? c.Mode : "no mode"); }

class PlayTimeTest : public ::testing::TestWithParam<TimedGame> {};

TEST_P(PlayTimeTest, CountsInTheTotalAndOnlyInItsOwnModesTime) {
    GlobalScript g;
    g.AddTimePlayed(90.5f, GetParam().Mode);
    g.AddTimePlayed(30.25f, GetParam().Mode);
    EXPECT_EQ(g.TotalTimePlayed, 120.75f);
    EXPECT_EQ(g.TotalTimePlayedInClassic, GetParam().Classic);
    EXPECT_EQ(g.TotalTimePlayedInMarathon, GetParam().Marathon);
}

INSTANTIATE_TEST_SUITE_P(LifetimeStatistics, PlayTimeTest,
                         ::testing::Values(TimedGame{"Classic", 120.75f, 0}, TimedGame{"Marathon", 0, 120.75f},
                                           TimedGame{"Practice", 0, 0}, TimedGame{"ClassicAIMode", 0, 0},
                                           TimedGame{"classic", 0, 0}, TimedGame{"", 0, 0}),
                         [](const auto& info) { return *info.param.Mode ? std::string(info.param.Mode) : "NoMode"; });

TEST(LifetimeStatistics, BoxTotalIsTheSumOfTheFourKinds) {
    GlobalScript g;
    g.AddBoxes(3, 2, 1, 0);
    g.AddBoxes(1, 0, 0, 2);
    EXPECT_EQ(g.TotalWoodenBoxes, 4);
    EXPECT_EQ(g.TotalSteelBoxes, 2);
    EXPECT_EQ(g.TotalRedBoxes, 1);
    EXPECT_EQ(g.TotalDiamondBoxes, 2);
    EXPECT_EQ(g.TotalBoxes, 9);
}

TEST(LifetimeStatistics, BestBoxScoreOnlyRises) {
    GlobalScript g;
    g.CheckBoxScore(450);
    g.CheckBoxScore(120);
    EXPECT_EQ(g.HighestScoreFromOneBox, 450);
    g.CheckBoxScore(451);
    EXPECT_EQ(g.HighestScoreFromOneBox, 451);
}

TEST(LifetimeStatistics, AllDataTextOfAFreshRecord) {
    EXPECT_EQ(GlobalScript().GetALLDATAstring(),
              "TotalGamesPlayed;\t\t\t\t\t0 \n"
              "TotalPointsCollected;\t\t\t\t0 \n"
              "TotalShapesPlayed;\t\t\t\t\t0 \n"
              "TotalBoxes;\t\t\t\t\t\t\t0 \n"
              "TotalWoodenBoxes;\t\t\t\t\t0 \n"
              "TotalSteelBoxes;\t\t\t\t\t0 \n"
              "TotalRedBoxes;\t\t\t\t\t\t0 \n"
              "TotalDiamondBoxes;\t\t\t\t\t0 \n"
              "HighestScoreFromOneBox;\t\t\t\t0 \n"
              "TotalTimePlayed;\t\t\t\t\t0 \n");
}

TEST(LifetimeStatistics, AllDataTextCarriesTheCountsAndTheTime) {
    GlobalScript g;
    g.AddGamePlayed();
    g.AddGamePlayed();
    g.AddScore(1500);
    g.AddShapes(42);
    g.AddBoxes(1, 1, 1, 1);
    g.CheckBoxScore(960);
    g.AddTimePlayed(754.3125f, "Classic");
    const std::string text = g.GetALLDATAstring();
    for (const char* line : {"TotalGamesPlayed;\t\t\t\t\t2 \n", "TotalPointsCollected;\t\t\t\t1500 \n",
                             "TotalShapesPlayed;\t\t\t\t\t42 \n", "TotalBoxes;\t\t\t\t\t\t\t4 \n",
                             "HighestScoreFromOneBox;\t\t\t\t960 \n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_TRUE(text.ends_with("TotalTimePlayed;\t\t\t\t\t754.3125 \n") ||
                text.ends_with("TotalTimePlayed;\t\t\t\t\t754,3125 \n"))
        << text;
}

}  // namespace
