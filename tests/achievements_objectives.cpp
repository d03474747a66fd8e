#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "engine/render/TextLabel.h"
#include "game/achievements/AchievementMasterScript.h"
#include "game/achievements/GameObjectiveScript.h"
#include "game/achievements/ObjectiveCompleteScript.h"
#include "game/boxes/ScoreScript.h"
#include "game/common/AssetNames.h"
#include "game/gameover/GameOverScript.h"
#include "game/persistence/DataScript.h"
#include "game/persistence/GlobalScript.h"
#include "game/presentation/Flickbook.h"
#include "game/presentation/Mover.h"
#include "game/progression/ClassicInGameLevelingScript.h"
#include "game/progression/SkillScalerScript.h"
#include "game/scenes/GameTemplates.h"
#include "game/setup/Master.h"
#include "support/EngineFixture.h"
#include "support/GameFixture.h"

namespace {

constexpr const char* kRecordedBox = "Tests/RecordedAchievementCompleteGO";
// A box has landed after a second and is gone after about two and a half.
constexpr int kLandedFrames = 60;
constexpr int kGoneFrames = 240;

// The app-wide statistics and achievements, the scene services, and the controller's difficulty,
// stage and objective components with a score display: a game the test steers by hand.
class ObjectivesTest : public EngineFixture {
public:
    ObjectivesTest() {
        RegisterGameTemplates();
        {
            eng::World::Build build(World());
            eng::Object* app = NewObject("AppWide");
            app->AddComponent<Master>();
            global = app->AddComponent<GlobalScript>();
            achievements = app->AddComponent<AchievementMasterScript>();
            app->AddComponent<DataScript>();
            eng::Object* services = NewObject("Services");
            services->AddComponent<Mover>();
            services->AddComponent<Flickbook>();
            eng::Object* controller = NewObject("GameController");
            skill = controller->AddComponent<SkillScalerScript>();
            leveling = controller->AddComponent<ClassicInGameLevelingScript>();
            objectives = controller->AddComponent<GameObjectiveScript>();
            eng::Object* scoreDisplay = NewObject("Score");
            scoreDisplay->AddComponent<eng::TextLabel>();
            score = scoreDisplay->AddComponent<ScoreScript>();
        }
        Frames(1);  // the record is set up on the first frame
        eng::Templates::Register(kRecordedBox, [this](eng::Object* parent) {
            eng::Object* box = eng::Templates::Create(AssetNames::Templates::AchievementCompleteGO, parent);
            boxes.emplace_back(box);
            return box;
        });
        objectives->AchievementCompleteGO = kRecordedBox;
        skill->GameInMotion = true;
    }

    // Every achievement complete except the open ones, which start from nothing reached.
    void CompleteAllBut(std::initializer_list<int> open) {
        for (int tab = 0; tab < AchievementMasterScript::kNumberOfAchievements; ++tab)
            if (std::find(open.begin(), open.end(), tab) == open.end()) Raise(tab, 10);
    }
    void Raise(int tab, int counter) {
        while (achievements->GetINTERNALAwardInt(tab) < counter) achievements->AddINTERNALAward(tab);
    }
    void StartGame(const char* mode, bool computerPlays = false) {
        Master::Instance->ModeSetForGame = mode;
        skill->Mode = mode;
        skill->AIModeOn = computerPlays;
        objectives->SetUpObjectives(score);
    }
    std::string Text(std::size_t box) const {
        return boxes.at(box)->GetComponent<ObjectiveCompleteScript>()->AchievementTM->Text;
    }
    float Y(std::size_t box) const { return boxes.at(box)->Position().y; }

    GlobalScript* global = nullptr;
    AchievementMasterScript* achievements = nullptr;
    SkillScalerScript* skill = nullptr;
    ClassicInGameLevelingScript* leveling = nullptr;
    GameObjectiveScript* objectives = nullptr;
    ScoreScript* score = nullptr;
    std::vector<eng::Ref<eng::Object>> boxes;
};

// One achievement's ladder: its measure is set through `reach`.
struct Ladder {
    const char* name;
    const char* mode;
    int tab;
    std::vector<double> targets;
    std::vector<std::string> messages;
    std::function<void(ObjectivesTest&, double)> reach;
};

void PrintTo(const Ladder& ladder, std::ostream* os) { *os << ladder.name; }

int Whole(double v) { return static_cast<int>(v); }

const std::vector<Ladder> kLadders = {
    {"ShapesPlayed",
     "Classic",
     0,
     {200, 500, 2000, 5000, 10000},
     {"200 Shapes Played", "500 Shapes Played", "2000 Shapes Played", "5000 Shapes Played", "10000 Shapes Played"},
     // Half stored from earlier games, half played now.
     [](ObjectivesTest& t, double v) {
         t.global->TotalShapesPlayed = Whole(v) / 2;
         t.objectives->ShapesPlayed = Whole(v) - Whole(v) / 2;
     }},
    {"ClassicHiscore",
     "Classic",
     1,
     {250, 2500, 25000, 250000, 2500000},
     {"Hiscore of 250 Reached", "Hiscore of 2500 Reached", "Hiscore of 25000 Reached", "Hiscore of 250000 Reached",
      "Hiscore of 2500000 Reached"},
     [](ObjectivesTest& t, double v) { t.score->ActualScore = Whole(v); }},
    {"BoxesSmashed",
     "Marathon",
     2,
     {50, 125, 500, 1250, 2500},
     {"50 Boxes Smashed", "125 Boxes Smashed", "500 Boxes Smashed", "1250 Boxes Smashed", "2500 Boxes Smashed"},
     [](ObjectivesTest& t, double v) {
         t.global->TotalBoxes = Whole(v) - 1;
         t.objectives->TotalBoxesCollected = 1;
     }},
    {"DiamondBoxesSmashed",
     "Classic",
     3,
     {2, 5, 10, 25, 50},
     {"2 Diamond Boxes Smashed", "5 Diamond Boxes Smashed", "10 Diamond Boxes Smashed", "25 Diamond Boxes Smashed",
      "50 Diamond Boxes Smashed"},
     [](ObjectivesTest& t, double v) {
         t.global->TotalDiamondBoxes = Whole(v) - 1;
         t.objectives->DiamondBoxesCollected = 1;
     }},
    {"StagesReached",
     "Marathon",
     4,
     {2, 3, 4},
     {"You have reached the Jungle... welcome", "You have reached the City", "You have reached the Factory"},
     [](ObjectivesTest& t, double v) { t.leveling->ClassicLevel = Whole(v); }},
    {"HighestScoreFromOneBox",
     "Classic",
     5,
     {125, 1250, 12500, 125000, 1250000},
     {"125 Points from one box", "1250 Points from one box", "12500 Points from one box", "125000 Points from one box",
      "1250000 Points from one box"},
     [](ObjectivesTest& t, double v) { t.global->HighestScoreFromOneBox = Whole(v); }},
    {"DiamondBoxesInOneRun",
     "Marathon",
     6,
     {1, 2, 3, 4},
     {"First Diamond Box Collected", "2 Diamond Boxes Collected in one run", "3 Diamond Boxes Collected in one run",
      "4 Diamond Boxes Collected in one run"},
     [](ObjectivesTest& t, double v) { t.global->HighestNumberOfDiamondBoxesInOneGame = Whole(v); }},
    {"TotalPoints",
     "Classic",
     7,
     {2500, 25000, 250000, 2500000, 25000000},
     {"2500 Points collected in total", "25000 Points collected in total", "250000 Points collected in total",
      "2500000 Points collected in total", "25000000 Points collected in total"},
     [](ObjectivesTest& t, double v) {
         t.global->TotalPointsCollected = Whole(v) - 10;
         t.score->ActualScore = 10;
     }},
    {"MarathonHiscore",
     "Marathon",
     8,
     {2500, 25000, 250000, 2500000, 25000000},
     {"Marathon Hiscore of 2500 Reached", "Marathon Hiscore of 25000 Reached", "Marathon Hiscore of 250000 Reached",
      "Marathon Hiscore of 2500000 Reached", "Marathon Hiscore of 25000000 Reached"},
     [](ObjectivesTest& t, double v) { t.score->ActualScore = Whole(v); }},
    // Earlier Marathon games plus the running clock.
    {"MarathonTime",
     "Marathon",
     9,
     {3600, 7200, 10800, 14400, 18000},
     {"Played 3600 Seconds in Marathon Mode", "Played 7200 Seconds in Marathon Mode",
      "Played 10800 Seconds in Marathon Mode", "Played 14400 Seconds in Marathon Mode",
      "Played 18000 Seconds in Marathon Mode"},
     [](ObjectivesTest& t, double v) {
         t.global->TotalTimePlayedInMarathon = static_cast<float>(v) - 0.5f;
         t.skill->GameTimer = 0.5f;
     }},
};

class WatcherLadder : public ObjectivesTest, public ::testing::WithParamInterface<Ladder> {};

TEST_P(WatcherLadder, AwardsEachLevelAtItsTargetWithItsMessage) {
    const Ladder& ladder = GetParam();
    CompleteAllBut({ladder.tab});
    StartGame(ladder.mode);
    for (std::size_t level = 0; level < ladder.targets.size(); ++level) {
        ladder.reach(*this, ladder.targets[level] - 1);
        Frames(2);
        ASSERT_EQ(achievements->GetINTERNALAwardInt(ladder.tab), static_cast<int>(2 * level)) << "below target";
        ladder.reach(*this, ladder.targets[level]);
        Frames(1);
        ASSERT_EQ(achievements->GetINTERNALAwardInt(ladder.tab), static_cast<int>(2 * level + 2));
        ASSERT_EQ(boxes.size(), level + 1);
        EXPECT_EQ(Text(level), Master::FixStringLineLength(ladder.messages[level], 20));
    }
    // No level is left: the watcher has ended.
    ladder.reach(*this, ladder.targets.back() * 10);
    Frames(2);
    EXPECT_EQ(boxes.size(), ladder.targets.size());
}

INSTANTIATE_TEST_SUITE_P(Objectives, WatcherLadder, ::testing::ValuesIn(kLadders),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjectivesTest, MessagesAreWrappedAtTwentyCharacters) {
    CompleteAllBut({4});
    leveling->ClassicLevel = 2;
    StartGame("Classic");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(Text(0), "You have reached the\nJungle... welcome");
}

TEST_F(ObjectivesTest, ProgressFromEarlierGamesAwardsSeveralLevelsInTheFirstFrameStackedDownwards) {
    CompleteAllBut({0, 2});
    global->TotalShapesPlayed = 600;  // past 200 and 500
    global->TotalBoxes = 50;
    StartGame("Classic");

    EXPECT_EQ(achievements->GetINTERNALAwardInt(0), 4);
    EXPECT_EQ(achievements->GetINTERNALAwardInt(2), 2);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(Text(0), "200 Shapes Played");
    EXPECT_EQ(Text(1), "500 Shapes Played");
    EXPECT_EQ(Text(2), "50 Boxes Smashed");
    EXPECT_EQ(objectives->OJCompletesInPlay, 3);

    Frames(kLandedFrames);
    EXPECT_FLOAT_EQ(Y(0), 4.0f);
    EXPECT_FLOAT_EQ(Y(1), 2.5f);
    EXPECT_FLOAT_EQ(Y(2), 1.0f);
}

TEST_F(ObjectivesTest, ABoxTicksShrinksAwayAndFreesItsPlace) {
    CompleteAllBut({0});
    global->TotalShapesPlayed = 200;
    StartGame("Classic");
    ASSERT_EQ(boxes.size(), 1u);
    auto* box = boxes[0]->GetComponent<ObjectiveCompleteScript>();
    ASSERT_FALSE(box->TickBoxSprites.empty());
    const eng::Vec3 tickStart = box->TickBoxTrans->LocalPosition;
    for (int i = 0; i < kGoneFrames && box->TickBoxTrans->LocalPosition.x != 0; ++i) Frames(1);
    // Ticked, then hopped to the middle of the panel.
    EXPECT_NE(tickStart.x, 0);
    EXPECT_EQ(box->TickBoxSR->Picture, box->TickBoxSprites.back());
    EXPECT_EQ(box->TickBoxSR->Tint.a, 1);

    for (int i = 0; i < kGoneFrames && boxes[0]; ++i) Frames(1);
    EXPECT_FALSE(boxes[0]);
    EXPECT_EQ(objectives->OJCompletesInPlay, 0);
    // The next box takes the top place again.
    objectives->ShapesPlayed = 300;
    Frames(1);
    ASSERT_EQ(boxes.size(), 2u);
    Frames(kLandedFrames);
    EXPECT_FLOAT_EQ(Y(1), 4.0f);
}

struct QuietCase {
    const char* name;
    const char* mode;
    bool computerPlays;
    int tab;
    int counter;
};

void PrintTo(const QuietCase& c, std::ostream* os) { *os << c.name; }

class QuietWatcher : public ObjectivesTest, public ::testing::WithParamInterface<QuietCase> {};

// Every measure far beyond every target, yet nothing is awarded.
TEST_P(QuietWatcher, AwardsNothing) {
    const QuietCase& c = GetParam();
    CompleteAllBut({c.tab});
    Raise(c.tab, c.counter);
    for (const Ladder& ladder : kLadders) ladder.reach(*this, ladder.targets.back() * 10);
    StartGame(c.mode, c.computerPlays);
    Frames(3);
    EXPECT_EQ(achievements->GetINTERNALAwardInt(c.tab), c.counter);
    EXPECT_TRUE(boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Objectives, QuietWatcher,
                         ::testing::Values(QuietCase{"ComputerClassic", "Classic", true, 0, 0},
                                           QuietCase{"ComputerMarathon", "Marathon", true, 9, 0},
                                           QuietCase{"Practice", "Practice", false, 0, 0},
                                           QuietCase{"Tutorial", "Tutorial00", false, 0, 0},
                                           QuietCase{"MarathonHiscoreInClassic", "Classic", false, 8, 0},
                                           QuietCase{"ClassicHiscoreInMarathon", "Marathon", false, 1, 0},
                                           QuietCase{"AllFiveLevels", "Classic", false, 0, 10},
                                           QuietCase{"AllStages", "Classic", false, 4, 6},
                                           QuietCase{"AllDiamondRuns", "Marathon", false, 6, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjectivesTest, AnOddAwardCounterEndsTheWatcher) {
    CompleteAllBut({0});
    achievements->INTERNALShapesPlayedAwardInt = 3;
    global->TotalShapesPlayed = 100000;
    StartGame("Classic");
    Frames(2);
    EXPECT_EQ(achievements->INTERNALShapesPlayedAwardInt, 3);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ObjectivesTest, AGameThatStopsEndsItsWatchersForGood) {
    CompleteAllBut({0});
    StartGame("Classic");
    skill->GameInMotion = false;
    Frames(1);
    objectives->ShapesPlayed = 200;
    skill->GameInMotion = true;
    Frames(2);
    EXPECT_EQ(achievements->GetINTERNALAwardInt(0), 0);
    EXPECT_TRUE(boxes.empty());
}

struct StatsCase {
    const char* mode;
    float classicTime;
    float marathonTime;
};
[[maybe_unused]] void PrintTo(const StatsCase& c, std::ostream* os) { *os << c.mode; }

class GameStatistics : public ObjectivesTest, public ::testing::WithParamInterface<StatsCase> {};

TEST_P(GameStatistics, AddTheGamesFiguresToTheLifetimeTotals) {
    global->TotalWoodenBoxes = 10;
    global->TotalDiamondBoxes = 1;
    global->TotalBoxes = 11;
    global->TotalShapesPlayed = 100;
    global->TotalGamesPlayed = 4;
    global->TotalPointsCollected = 1000;
    global->TotalTimePlayed = 60;
    StartGame(GetParam().mode, true);  // the computer's games count too when the caller asks
    for (int m : {1, 1, 2, 3, 3, 3, 5}) objectives->AddBox("Box", m);
    skill->AIModeOn = false;
    for (int m : {1, 1, 2, 3, 3, 3, 5}) objectives->AddBox("Box", m);
    objectives->ShapesPlayed = 42;
    score->ActualScore = 777;
    skill->GameTimer = 30;

    objectives->AddReleventStatsToGlobal();
    EXPECT_EQ(global->TotalWoodenBoxes, 12);
    EXPECT_EQ(global->TotalSteelBoxes, 1);
    EXPECT_EQ(global->TotalRedBoxes, 3);
    EXPECT_EQ(global->TotalDiamondBoxes, 2);
    EXPECT_EQ(global->TotalBoxes, 18);
    EXPECT_EQ(global->TotalShapesPlayed, 142);
    EXPECT_EQ(global->TotalGamesPlayed, 5);
    EXPECT_EQ(global->TotalPointsCollected, 1777);
    EXPECT_FLOAT_EQ(global->TotalTimePlayed, 90);
    EXPECT_FLOAT_EQ(global->TotalTimePlayedInClassic, GetParam().classicTime);
    EXPECT_FLOAT_EQ(global->TotalTimePlayedInMarathon, GetParam().marathonTime);
}

INSTANTIATE_TEST_SUITE_P(Objectives, GameStatistics,
                         ::testing::Values(StatsCase{"Classic", 30, 0}, StatsCase{"Marathon", 0, 30},
                                           StatsCase{"Practice", 0, 0}));

TEST_F(ObjectivesTest, BoxCountsAndRecordsFollowTheBoxesThePlayerSmashes) {
    objectives->AddBox("Box", 4);
    objectives->AddBox("Box", 0);
    EXPECT_EQ(objectives->TotalBoxesCollected, 0);

    global->HighestNumberOfDiamondBoxesInOneGame = 1;
    objectives->AddBox("Box", 5);
    EXPECT_EQ(global->HighestNumberOfDiamondBoxesInOneGame, 1);
    objectives->AddBox("Box", 5);
    EXPECT_EQ(global->HighestNumberOfDiamondBoxesInOneGame, 2);

    global->HighestScoreFromOneBox = 500;
    objectives->CheckForHighestBoxScore(300);
    EXPECT_EQ(objectives->HighestScoreFromOneBox, 300);
    EXPECT_EQ(global->HighestScoreFromOneBox, 500);
    global->HighestScoreFromOneBox = 100;
    objectives->CheckForHighestBoxScore(300);  // equals this game's best: no record changes
    EXPECT_EQ(global->HighestScoreFromOneBox, 100);
    objectives->CheckForHighestBoxScore(301);
    EXPECT_EQ(global->HighestScoreFromOneBox, 301);
}

class ObjectivesInTheGame : public GameFixture {};

TEST_F(ObjectivesInTheGame, WatchersStartOnceTheGameIsInMotionAndGameOverCountsTheGame) {
    GlobalScript::Instance->TotalShapesPlayed = 200;
    auto* skill = Get<SkillScalerScript>();
    for (int i = 0; i < 1200 && !skill->GameInMotion; ++i) Frames(1);
    ASSERT_TRUE(skill->GameInMotion);
    Frames(1);
    EXPECT_EQ(AchievementMasterScript::Instance->INTERNALShapesPlayedAwardInt, 2);
    EXPECT_EQ(Get<GameObjectiveScript>()->OJCompletesInPlay, 1);

    Get<GameOverScript>()->StartGameOver();
    Get<GameOverScript>()->StartGameOver();  // a second end (overflow after a jam) counts nothing
    for (int i = 0; i < 1200 && !World().Find("GameOverScreenGO"); ++i) Frames(1);
    EXPECT_EQ(GlobalScript::Instance->TotalGamesPlayed, 1);
}

}  // namespace
