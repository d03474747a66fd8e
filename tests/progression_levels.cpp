/*
 * Exercises the two difficulty components: the tuning and chance tables a start mode sets, the
 * random draws from those tables, the upgrades that shift chance between buckets, and the level
 * changes. StartAs writes the mode to the Master, resets the scaler and then sets up the leveling,
 * so tests of the reset plant values before it and tests of single tables overwrite them after it.
 * Progress has two separate counts: AddToShapesPlaced drives the scaler's CurrentLevel,
 * ShapeLevelTick drives the leveling's ClassicLevel. Random results are made repeatable by seeding
 * the shared generator, and a level change needs frames to end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Random.h"
#include "game/common/AssetNames.h"
#include "game/menus/LetsBoxOpenerScript.h"
#include "game/presentation/BackgroundAnimatorScript.h"
#include "game/presentation/Flickbook.h"
#include "game/presentation/Mover.h"
#include "game/presentation/MusicMaster.h"
#include "game/progression/ClassicInGameLevelingScript.h"
#include "game/progression/SkillScalerScript.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/TransitionTemplates.h"
#include "game/setup/Master.h"
#include "support/EngineFixture.h"

namespace {

// The difficulty components on a controller of their own, with the app-wide Master beside them.
class Difficulty : public EngineFixture {
protected:
    Difficulty() {
        NewObject("AppWide")->AddComponent<Master>();
        eng::Object* services = NewObject("Services");
        services->AddComponent<Mover>();
        services->AddComponent<Flickbook>();
        services->AddComponent<MusicMaster>();
        RegisterTransitionTemplates();  // the level change's backdrop reveal
        // Lives until the constructor returns, so the controller and both of its components are
        // added within one build scope.
        eng::World::Build build(World());
        eng::Object* controller = NewObject("GameController");
        scaler = controller->AddComponent<SkillScalerScript>();
        leveling = controller->AddComponent<ClassicInGameLevelingScript>();
    }
    // A level change plays its backdrop reveal, about a second, before it ends.
    void FinishLevelChanges() {
        // Gives up after 600 frames, ten seconds of game time, so a change that never ends fails
        // the check below instead of hanging. If nothing is busy, no frame runs at all.
        for (int i = 0; i < 10 * 60 && leveling->Busy; ++i) Frames(1);
        // A fatal assertion returns only from this helper; the calling test still goes on with its
        // own checks.
        ASSERT_FALSE(leveling->Busy);
    }
    void StartAs(const std::string& mode) {
        // Must come before ResetLevel, which takes the mode from here and, for the AI modes,
        // writes the plain mode name back.
        Master::Instance->ModeSetForGame = mode;
        scaler->ResetLevel();
        leveling->SetUp(nullptr);  // no board, so no background to change
    }
    // How many draws of 0..99 a call took from the shared generator.
    template <class F>
    static int DrawsTaken(F&& call) {
        // The number drawn right after the call marks how far the generator has moved. Each lap
        // below replays the same seed with 0, 1, 2 and so on draws thrown away until the next
        // number matches: a call that drew five times matches at skip 5. The call itself runs
        // once, so tests can check what it changed, but the generator is left reseeded, so a test
        // that needs a certain sequence must seed again.
        eng::Random::Seed(7);
        call();
        const int probe = eng::Random::Range(0, 1 << 30);
        for (int skip = 0; skip < 50; ++skip) {
            eng::Random::Seed(7);
            for (int i = 0; i < skip; ++i) eng::Random::Range(0, 100);
            // The first match wins, so the range is very wide to make a chance match at a smaller
            // count unlikely.
            if (eng::Random::Range(0, 1 << 30) == probe) return skip;
        }
        // Reached when the call took 50 draws or more; no expected count can equal it.
        return -1;
    }
    static int Sum(const std::vector<int>& table) { return std::accumulate(table.begin(), table.end(), 0); }
    template <class F>
    static std::map<int, int> Histogram(int draws, F&& draw) {
        std::map<int, int> counts;
        // A key appears only once its value has been drawn, so the size of the map is the number
        // of distinct results.
        for (int i = 0; i < draws; ++i) ++counts[draw()];
        return counts;
    }

    SkillScalerScript* scaler = nullptr;
    ClassicInGameLevelingScript* leveling = nullptr;
};

// One row per mode: requested goes into the Master, and the remaining fields are what the scaler
// must hold after the reset.
struct ResetCase {
    const char* requested;
    const char* mode;
    bool continueAvailable;
    bool aiModeOn;
    float interval, reduction;
    int valueUpgrades, shapeUpgrades, shapesForLevelUp;
    bool practice;
    std::size_t valueBuckets;
};
// GoogleTest finds this by argument lookup and uses it to show the row by its mode name in its
// output instead of as raw bytes.
[[maybe_unused]] void PrintTo(const ResetCase& c, std::ostream* os) { *os << c.requested; }

class ResetLevelPerMode : public Difficulty, public ::testing::WithParamInterface<ResetCase> {};

// Fields the table leaves unchanged keep these scene values.
constexpr int kSceneValueUpgrades = 77;
constexpr int kSceneShapeUpgrades = 33;

TEST_P(ResetLevelPerMode, SetsTheTuningOfTheMode) {
    const ResetCase& c = GetParam();
    // The values planted from here to the start differ from what the reset must leave, so a field
    // it forgets shows up. The exception is the Practice row, where the two upgrade counts must
    // survive as 77 and 33.
    scaler->NumberOfValueUpgradesPerLevel = kSceneValueUpgrades;
    scaler->NumberOfShapeUpgradesPerLevel = kSceneShapeUpgrades;
    scaler->CurrentLevel = 9;
    scaler->DroppingMode = 2;
    scaler->SetNumberOfBoxes = scaler->AllowTripleTriple = scaler->PrioritiseSquares = true;
    StartAs(c.requested);

    EXPECT_EQ(scaler->Mode, c.mode);
    EXPECT_EQ(Master::Instance->ModeSetForGame, c.mode);
    EXPECT_EQ(scaler->ContinueAvailable, c.continueAvailable);
    EXPECT_EQ(scaler->AIModeOn, c.aiModeOn);
    EXPECT_FLOAT_EQ(scaler->TimeBetweenEachBoxAddition, c.interval);
    EXPECT_FLOAT_EQ(scaler->ReductionInTimeBetweenEachBox, c.reduction);
    EXPECT_EQ(scaler->NumberOfValueUpgradesPerLevel, c.valueUpgrades);
    EXPECT_EQ(scaler->NumberOfShapeUpgradesPerLevel, c.shapeUpgrades);
    EXPECT_EQ(scaler->NumberOfShapesThatAreNeededForLevelUp, c.shapesForLevelUp);
    EXPECT_EQ(scaler->PracticeMode, c.practice);
    EXPECT_EQ(scaler->ConveyorBoxTotal, 10);
    EXPECT_EQ(scaler->NumberOfBoxesRefreshedAfterEmptyingConveyorBelt, 3);
    EXPECT_EQ(scaler->NumberOfShapesBeforeGameOver, 0);
    EXPECT_EQ(scaler->DroppingMode, 0);
    EXPECT_FALSE(scaler->SetNumberOfBoxes || scaler->AllowTripleTriple || scaler->PrioritiseSquares);
    EXPECT_EQ(scaler->CurrentLevel, 1);

    // Fatal because the next line reads element 0, which an empty table does not have.
    ASSERT_EQ(scaler->ValueChances.size(), c.valueBuckets);
    // The six-bucket tables open with 90, while Marathon's 61 buckets start with the whole 100 in
    // the first.
    EXPECT_EQ(scaler->ValueChances[0], c.valueBuckets == 6 ? 90 : 100);
    EXPECT_EQ(Sum(scaler->ValueChances), 100);
    EXPECT_EQ(scaler->SpecialValueChances, (std::vector<int>{90, 9, 1, 0}));
    EXPECT_EQ(scaler->ShapeChances, (std::vector<int>{3, 3, 4, 85, 4, 1, 0}));
}

// The AI rows expect the tuning of the plain mode and differ in the two flags: AIModeOn is set and
// ContinueAvailable is not. Tests are named after requested, since mode repeats between rows and
// GoogleTest needs unique names.
INSTANTIATE_TEST_SUITE_P(
    Modes, ResetLevelPerMode,
    ::testing::Values(ResetCase{"Classic", "Classic", true, false, 5, 0.99f, 10, 5, 10, false, 6},
                      ResetCase{"ClassicAIMode", "Classic", false, true, 5, 0.99f, 10, 5, 10, false, 6},
                      ResetCase{"Marathon", "Marathon", true, false, 5, 0.95f, 10, 5, 10, false, 61},
                      ResetCase{"MarathonAIMode", "Marathon", false, true, 5, 0.95f, 10, 5, 10, false, 61},
                      ResetCase{"Practice", "Practice", false, false, 1000000, 1, kSceneValueUpgrades,
                                kSceneShapeUpgrades, 100000, true, 6}),
    [](const auto& info) { return std::string(info.param.requested); });

TEST_F(Difficulty, AnUnknownModeOnlyResetsLevelAndTables) {
    // These planted values must show through afterwards, because the reset has no tuning for this
    // mode; only CurrentLevel goes back to 1 and the tables are set, the value table to empty.
    scaler->TimeBetweenEachBoxAddition = 7;
    scaler->DroppingMode = 2;
    scaler->ContinueAvailable = true;
    scaler->CurrentLevel = 4;
    StartAs("HundredShapes");
    EXPECT_EQ(scaler->Mode, "HundredShapes");
    EXPECT_FLOAT_EQ(scaler->TimeBetweenEachBoxAddition, 7);
    EXPECT_EQ(scaler->DroppingMode, 2);
    EXPECT_TRUE(scaler->ContinueAvailable);
    EXPECT_TRUE(scaler->ValueChances.empty());
    EXPECT_EQ(scaler->CurrentLevel, 1);
    EXPECT_EQ(scaler->ShapeChances, (std::vector<int>{3, 3, 4, 85, 4, 1, 0}));
}

TEST_F(Difficulty, ClassicStartDrawsOnlyOneTwoOrThreeAtTheTableChances) {
    StartAs("Classic");
    eng::Random::Seed(11);
    // The value drawn is the bucket's index plus one, so the chances 90, 9 and 1 become the values
    // 1, 2 and 3.
    auto counts = Histogram(20000, [&] { return scaler->GetTileValue(0); });
    // Checked before the lookups below, because operator[] would insert a missing value and change
    // the size.
    EXPECT_EQ(counts.size(), 3u);
    // Over 20000 draws the standard deviation of this share is about 0.002, so the tolerance is
    // more than four times the expected noise.
    EXPECT_NEAR(counts[1] / 20000.0, 0.90, 0.01);
    EXPECT_NEAR(counts[2] / 20000.0, 0.09, 0.01);
    EXPECT_NEAR(counts[3] / 20000.0, 0.01, 0.005);
}

TEST_F(Difficulty, MarathonStartDrawsOnlyTheFirstBucketWhateverTheBonus) {
    StartAs("Marathon");
    eng::Random::Seed(12);
    // Bucket 0 holds all 100 points, so a roll from any of these floors up to 99 still lands in it
    // and gives the value 1.
    for (int bonus : {0, 50, 75})
        EXPECT_EQ(Histogram(2000, [&] { return scaler->GetTileValueForMarathon(bonus); }),
                  (std::map<int, int>{{1, 2000}}));
}

TEST_F(Difficulty, BonusRaisesTheFloorOfTheRollAndIsCappedAt99) {
    StartAs("Classic");
    // One draw from the bonus up to 99: 95..98 fall in bucket 1, 99 in bucket 2.
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        // Seeded twice with the same number, so the test sees the very roll that GetTileValue will
        // make. The table 90, 9, 1 puts rolls 90 to 98 in bucket 1, value 2, and roll 99 in bucket
        // 2, value 3.
        eng::Random::Seed(seed);
        const int roll = eng::Random::Range(95, 100);
        eng::Random::Seed(seed);
        EXPECT_EQ(scaler->GetTileValue(95), roll == 99 ? 3 : 2);
    }
    eng::Random::Seed(13);
    // A bonus of 150 counts as 99, which leaves 99 as the sole possible roll, so each of the 500
    // draws gives 3.
    EXPECT_EQ(Histogram(500, [&] { return scaler->GetTileValue(150); }), (std::map<int, int>{{3, 500}}));
}

TEST_F(Difficulty, SpecialBucketDrawsFromTheSpecialTable) {
    StartAs("Classic");
    // With all the chance in the last bucket, each draw goes on to the special table, whose 90, 9,
    // 1, 0 stand for values from 5 upwards.
    scaler->ValueChances = {0, 0, 0, 0, 0, 100};
    eng::Random::Seed(14);
    auto counts = Histogram(20000, [&] { return scaler->GetTileValue(0); });
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_NEAR(counts[5] / 20000.0, 0.90, 0.01);
    EXPECT_NEAR(counts[6] / 20000.0, 0.09, 0.01);
    EXPECT_GT(counts[7], 0);
    // One draw picks the bucket and a second picks the special value.
    EXPECT_EQ(DrawsTaken([&] { scaler->GetTileValue(0); }), 2);
}

TEST_F(Difficulty, ShapeChanceFollowsTheTable) {
    StartAs("Classic");
    eng::Random::Seed(15);
    auto counts = Histogram(20000, [&] { return scaler->GetShapeChance(); });
    // Unlike tile values, a shape draw returns the bucket index itself. Index 6 has chance 0 at
    // the start and so must never turn up, while index 3 holds 85.
    EXPECT_EQ(counts.count(6), 0u);
    EXPECT_NEAR(counts[3] / 20000.0, 0.85, 0.01);
    scaler->ShapeChances = {0, 0, 0, 0, 0, 0, 100};
    EXPECT_EQ(Histogram(100, [&] { return scaler->GetShapeChance(); }), (std::map<int, int>{{6, 100}}));
}

TEST_F(Difficulty, ClassicUpgradeDrawsOncePerBucketAndFeedsTheSpecials) {
    StartAs("Classic");
    scaler->ValueChances = {0, 0, 0, 0, 0, 100};
    // Each of the five buckets below the last takes a draw even when it is empty; the last has no
    // higher bucket to give to and takes none.
    EXPECT_EQ(DrawsTaken([&] { scaler->UpgradeValueChances(1); }), 5);

    // A point out of bucket 4 lands in the specials and upgrades them too (three more draws).
    EXPECT_EQ(DrawsTaken([&] {
                  scaler->ValueChances = {0, 0, 0, 0, 100, 0};
                  scaler->SpecialValueChances = {0, 0, 100, 0};
                  scaler->UpgradeValueChances(1);
              }),
              8);
    EXPECT_EQ(scaler->ValueChances, (std::vector<int>{0, 0, 0, 0, 99, 1}));
    EXPECT_EQ(scaler->SpecialValueChances, (std::vector<int>{0, 0, 99, 1}));
}

TEST_F(Difficulty, MarathonUpgradeSkipsEmptyBuckets) {
    StartAs("Marathon");
    // Bucket 0 always gives its point away; each bucket the point reaches draws once more.
    const int draws = DrawsTaken([&] {
        // With one upgrade there is a single travelling point: bucket 0 drops to 99 and the point
        // stops somewhere above it.
        scaler->ValueChances = std::vector<int>(61, 0);
        scaler->ValueChances[0] = 100;
        scaler->UpgradeValueChances(1);
    });
    EXPECT_EQ(scaler->ValueChances[0], 99);
    const auto reached = std::find(scaler->ValueChances.begin() + 1, scaler->ValueChances.end(), 1);
    ASSERT_NE(reached, scaler->ValueChances.end());
    // Buckets 0 up to the one where the point stopped have each drawn once, the last of them
    // failing to pass it on. A point resting in bucket 1 means two draws, in bucket 2 three.
    EXPECT_EQ(draws, reached - scaler->ValueChances.begin() + 1);
}

TEST_F(Difficulty, UpgradesKeepEveryTableAt100AndMoveChanceUpwards) {
    for (const char* mode : {"Classic", "Marathon"}) {
        StartAs(mode);
        // The same scaler serves both modes, so upgrades are counted as a difference and a total
        // carried over from the first mode does not matter.
        const int upgradesBefore = scaler->NumberOfValueUpgrades;
        eng::Random::Seed(16);
        for (int i = 0; i < 300; ++i) {
            scaler->UpgradeValueChances(10);
            scaler->UpgradeShapeChances();
            // An upgrade moves points between buckets and must never create or lose one. Checking
            // in each round stops the test at the first round that breaks this.
            ASSERT_EQ(Sum(scaler->ValueChances), 100) << mode;
            ASSERT_EQ(Sum(scaler->SpecialValueChances), 100) << mode;
            ASSERT_EQ(Sum(scaler->ShapeChances), 100) << mode;
        }
        EXPECT_LT(scaler->ValueChances[0], 50) << mode;
        // 300 rounds of 10 upgrades each.
        EXPECT_EQ(scaler->NumberOfValueUpgrades - upgradesBefore, 3000) << mode;
        // Shape upgrades work from index 3 upwards; the first three buckets keep their 10 points.
        EXPECT_EQ(std::vector<int>(scaler->ShapeChances.begin(), scaler->ShapeChances.begin() + 3),
                  (std::vector<int>{3, 3, 4}))
            << mode;
        EXPECT_LT(scaler->ShapeChances[3], 85) << mode;
        // Only Classic feeds the special values.
        EXPECT_EQ(scaler->SpecialValueChances[0] < 90, std::string(mode) == "Classic") << mode;
    }
}

TEST_F(Difficulty, ShapeUpgradeReturnsTheRarestPointToTheFourPieces) {
    StartAs("Classic");
    EXPECT_EQ(DrawsTaken([&] {
                  // The four buckets from index 3 to 6 draw once each. The last has nothing above
                  // it, so its point goes round to index 3: 100 becomes 99 and 0 becomes 1.
                  scaler->ShapeChances = {3, 3, 4, 0, 0, 0, 100};
                  scaler->UpgradeShapeChances();
              }),
              4);
    EXPECT_EQ(scaler->ShapeChances, (std::vector<int>{3, 3, 4, 1, 0, 0, 99}));
}

TEST_F(Difficulty, PracticeUpgradesCountButChangeNothing) {
    StartAs("Practice");
    // The four upgrades are counted but take no draws, so the starting table stays as it was.
    EXPECT_EQ(DrawsTaken([&] { scaler->UpgradeValueChances(4); }), 0);
    EXPECT_EQ(scaler->ValueChances, (std::vector<int>{90, 9, 1, 0, 0, 0}));
    EXPECT_EQ(scaler->NumberOfValueUpgrades, 4);
}

struct LevelUpCase {
    const char* mode;
    float reduction;
};
[[maybe_unused]] void PrintTo(const LevelUpCase& c, std::ostream* os) { *os << c.mode; }

class EveryTenthBeltBox : public Difficulty, public ::testing::WithParamInterface<LevelUpCase> {};

TEST_P(EveryTenthBeltBox, LevelsUpAndSpeedsTheBeltUp) {
    StartAs(GetParam().mode);
    // Nine boxes are one short of the ten a level needs; the next one raises the level and sets
    // the count back to 0.
    for (int i = 0; i < 9; ++i) scaler->AddToShapesPlaced();
    EXPECT_EQ(scaler->CurrentLevel, 1);
    scaler->AddToShapesPlaced();
    EXPECT_EQ(scaler->CurrentLevel, 2);
    EXPECT_EQ(scaler->ShapesPlaced, 0);
    // The interval is multiplied by the mode's factor at each level-up: 5 becomes 4.95 in Classic
    // and 4.75 in Marathon, and the second level-up below multiplies again.
    EXPECT_FLOAT_EQ(scaler->TimeBetweenEachBoxAddition, 5 * GetParam().reduction);
    EXPECT_EQ(scaler->NOVUFromLevels, 10);
    EXPECT_EQ(scaler->NumberOfValueUpgrades, 10);
    EXPECT_EQ(Sum(scaler->ValueChances), 100);
    for (int i = 0; i < 10; ++i) scaler->AddToShapesPlaced();
    EXPECT_EQ(scaler->CurrentLevel, 3);
    EXPECT_FLOAT_EQ(scaler->TimeBetweenEachBoxAddition, 5 * GetParam().reduction * GetParam().reduction);
}

INSTANTIATE_TEST_SUITE_P(Modes, EveryTenthBeltBox,
                         ::testing::Values(LevelUpCase{"Classic", 0.99f}, LevelUpCase{"Marathon", 0.95f}),
                         [](const auto& info) { return std::string(info.param.mode); });

TEST_F(Difficulty, PracticeNeverLevelsUp) {
    StartAs("Practice");
    for (int i = 0; i < 1000; ++i) scaler->AddToShapesPlaced();
    // 1000 ticks go well past Marathon's last threshold of 300, so an active count would have
    // changed the level.
    for (int i = 0; i < 1000; ++i) leveling->ShapeLevelTick();
    EXPECT_EQ(scaler->CurrentLevel, 1);
    EXPECT_EQ(leveling->ClassicLevel, 1);
    EXPECT_FALSE(leveling->ShapeTickActive);
    EXPECT_FLOAT_EQ(scaler->TimeBetweenEachBoxAddition, 1000000);
}

TEST_F(Difficulty, ContinueSlowsTheBeltToAtLeastTwoSeconds) {
    StartAs("Classic");
    // A continue adds half a second and then lifts the result to at least 2: 3.0 becomes 3.5 and
    // 1.6 becomes 2.1, but 1.2 would reach only 1.7 and so becomes 2.0.
    for (auto [before, after] : {std::pair{1.2f, 2.0f}, {3.0f, 3.5f}, {1.6f, 2.1f}}) {
        scaler->TimeBetweenEachBoxAddition = before;
        scaler->AdjustGameOverBoxTime();
        EXPECT_FLOAT_EQ(scaler->TimeBetweenEachBoxAddition, after) << before;
    }
    StartAs("Practice");
    scaler->AdjustGameOverBoxTime();
    // Half a second more would still be noticed here: floats of this size are 0.0625 apart, and
    // the comparison allows four such steps, 0.25.
    EXPECT_FLOAT_EQ(scaler->TimeBetweenEachBoxAddition, 1000000);
}

// Total placed shapes at which each in-game level begins.
struct InGameLevelCase {
    const char* mode;
    int level2, level3, level4;
};
[[maybe_unused]] void PrintTo(const InGameLevelCase& c, std::ostream* os) { *os << c.mode; }

class InGameLevels : public Difficulty, public ::testing::WithParamInterface<InGameLevelCase> {
protected:
    // Takes a running total, not a number to add: placed is kept between calls, so a total already
    // reached does nothing.
    void PlaceUpTo(int total) {
        while (placed < total) {
            leveling->ShapeLevelTick();
            ++placed;
        }
    }
    int placed = 0;
};

TEST_P(InGameLevels, ChangeAfterThePlacedShapesOfTheTable) {
    const InGameLevelCase& c = GetParam();
    StartAs(c.mode);
    EXPECT_TRUE(leveling->ShapeTickActive);
    // Looks at both sides of each threshold; for Classic, 24 shapes are still level 1 and 25 are
    // level 2. No frames run in this test, so the level must change within the tick itself. The
    // last pair shows that level 4 is the end.
    for (auto [total, level] : {std::pair{c.level2 - 1, 1},
                                {c.level2, 2},
                                {c.level3 - 1, 2},
                                {c.level3, 3},
                                {c.level4 - 1, 3},
                                {c.level4, 4},
                                {c.level4 + 5000, 4}}) {
        PlaceUpTo(total);
        EXPECT_EQ(leveling->ClassicLevel, level) << c.mode << " after " << total;
    }
    EXPECT_EQ(leveling->ShapesNeededForNextLevel, 500000);
}

INSTANTIATE_TEST_SUITE_P(Modes, InGameLevels,
                         ::testing::Values(InGameLevelCase{"Classic", 25, 75, 150},
                                           InGameLevelCase{"Marathon", 50, 175, 300}),
                         [](const auto& info) { return std::string(info.param.mode); });

// A shape before each level change the next stage's backdrop and the reveal's first mask frames
// are asked for ahead, once.
TEST_P(InGameLevels, TheNextStagesPicturesAreAskedForAShapeAhead) {
    const InGameLevelCase& c = GetParam();
    eng::Object* board = NewObject("Board");
    const auto* background = NewObject("Background", board)->AddComponent<BackgroundAnimatorScript>();
    StartAs(c.mode);
    // StartAs has just set the leveling up without a board, so it is set up again with the one
    // that holds the background.
    leveling->SetUp(board);
    const auto& mask = eng::AssetStore::Get().GetSpriteSet(AssetNames::SpriteSets::ScreenTransitionMask);
    // Guards the indexing of the mask frames further down.
    ASSERT_GE(mask.size(), std::size_t{ClassicInGameLevelingScript::kMaskFramesAhead});
    for (auto [total, level] : {std::pair{c.level2, 2}, {c.level3, 3}, {c.level4, 4}}) {
        const std::size_t before = platform.ImagesAnnounced().size();
        // For Classic's level 2 this means nothing new at 23 shapes, exactly one request at 24,
        // and the change itself at 25.
        PlaceUpTo(total - 2);
        EXPECT_EQ(platform.ImagesAnnounced().size(), before) << c.mode << " at " << total - 2;
        PlaceUpTo(total - 1);
        ASSERT_EQ(platform.ImagesAnnounced().size(), before + 1) << c.mode << " at " << total - 1;
        const std::vector<int>& asked = platform.ImagesAnnounced().back();
        std::vector<int> expected;
        // The vectors are compared in order, so the stage's frames must be asked for first and the
        // mask frames after them.
        for (const eng::Sprite* frame : background->StageFrames(level)) expected.push_back(frame->image);
        for (int i = 0; i < ClassicInGameLevelingScript::kMaskFramesAhead; ++i)
            expected.push_back(mask[static_cast<std::size_t>(i)]->image);
        EXPECT_EQ(asked, expected) << c.mode << " before level " << level;
        // Without this, a stage with no frames would pass the comparison on the mask frames alone.
        EXPECT_FALSE(background->StageFrames(level).empty());
        PlaceUpTo(total);
        FinishLevelChanges();
    }
}

TEST_F(Difficulty, ClassicLevelsRetuneTheGame) {
    StartAs("Classic");
    for (int i = 0; i < 25; ++i) leveling->ShapeLevelTick();
    FinishLevelChanges();
    EXPECT_FLOAT_EQ(scaler->TimeBetweenEachBoxAddition, 3.0f);
    EXPECT_EQ(scaler->NumberOfValueUpgradesPerLevel, 14);
    EXPECT_EQ(scaler->NumberOfShapeUpgradesPerLevel, 7);
    EXPECT_EQ(scaler->DroppingMode, 0);
    for (int i = 25; i < 75; ++i) leveling->ShapeLevelTick();
    FinishLevelChanges();
    // This is 0.99 squared, so from level 3 a belt level-up shortens the interval about twice as
    // much.
    EXPECT_FLOAT_EQ(scaler->ReductionInTimeBetweenEachBox, 0.9801f);
    EXPECT_EQ(scaler->DroppingMode, 2);

    // Level 4 asks for a level-up every second belt box, even when more boxes came since the last.
    for (int i = 0; i < 5; ++i) scaler->AddToShapesPlaced();
    for (int i = 75; i < 150; ++i) leveling->ShapeLevelTick();
    FinishLevelChanges();
    EXPECT_FLOAT_EQ(scaler->TimeBetweenEachBoxAddition, 2.0f);
    EXPECT_EQ(scaler->NumberOfShapesThatAreNeededForLevelUp, 2);
    const int level = scaler->CurrentLevel;
    scaler->AddToShapesPlaced();
    EXPECT_EQ(scaler->CurrentLevel, level + 1);
    EXPECT_FLOAT_EQ(scaler->TimeBetweenEachBoxAddition, 1.98f);
    scaler->AddToShapesPlaced();
    EXPECT_EQ(scaler->CurrentLevel, level + 1);
    scaler->AddToShapesPlaced();
    EXPECT_EQ(scaler->CurrentLevel, level + 2);
    // The factor is 0.99 again, not the 0.9801 of level 3: 2.0 becomes 1.98 and then 1.9602.
    EXPECT_FLOAT_EQ(scaler->TimeBetweenEachBoxAddition, 2.0f * 0.99f * 0.99f);
}

TEST_F(Difficulty, MarathonDropsTheBoardFromThe175thShape) {
    StartAs("Marathon");
    for (int i = 0; i < 50; ++i) leveling->ShapeLevelTick();
    FinishLevelChanges();
    EXPECT_FLOAT_EQ(scaler->TimeBetweenEachBoxAddition, 3.0f);
    EXPECT_FLOAT_EQ(scaler->ReductionInTimeBetweenEachBox, 0.98f);
    EXPECT_EQ(scaler->NumberOfValueUpgradesPerLevel, 20);
    // Stops at 174 placed shapes, one short of level 3, so that the single tick below is the one
    // that switches the dropping mode.
    for (int i = 50; i < 174; ++i) leveling->ShapeLevelTick();
    FinishLevelChanges();
    EXPECT_EQ(scaler->DroppingMode, 0);
    leveling->ShapeLevelTick();
    FinishLevelChanges();
    EXPECT_EQ(scaler->DroppingMode, 2);
    for (int i = 175; i < 300; ++i) leveling->ShapeLevelTick();
    FinishLevelChanges();
    EXPECT_EQ(scaler->DroppingMode, 2);
    // No belt boxes are added in this test, so the interval is still the one set at level 2: the
    // later levels leave it alone.
    EXPECT_FLOAT_EQ(scaler->TimeBetweenEachBoxAddition, 3.0f);
}

class InMotion : public Difficulty {
protected:
    InMotion() {
        RegisterScenes();  // the opener's templates
        StartAs("Classic");
    }
    // Runs frames until the game is in motion; fails if a watched opener is busy meanwhile.
    void RunUntilInMotion() {
        for (int i = 0; i < 600 && !scaler->GameInMotion; ++i) {
            // Looked up again on each frame, because the opener may appear or go while the frames
            // run.
            auto* opener = World().FindComponent<LetsBoxOpenerScript>();
            if (opener && opener->Busy) {
                ASSERT_TRUE(scaler->LetsBoxOpenerBusy);
            }
            Frames(1);
        }
        ASSERT_TRUE(scaler->GameInMotion);
    }
};

TEST_F(InMotion, AfterTheOpenerTheGameRunsAndItsTimerCountsUnpausedTime) {
    scaler->PutGameInMotion(nullptr);
    RunUntilInMotion();
    EXPECT_FALSE(scaler->LetsBoxOpenerBusy);

    // Read only once the game is in motion, so time counted before this point drops out of the
    // differences.
    const float start = scaler->GameTimer;
    Frames(60);
    EXPECT_NEAR(scaler->GameTimer - start, 1.0f, 1e-3f);
    scaler->GamePaused = true;
    Frames(30);
    EXPECT_NEAR(scaler->GameTimer - start, 1.0f, 1e-3f);
    // Unpaused before stopping, so that the later standstill cannot be put down to the pause.
    scaler->GamePaused = false;
    scaler->StopGame();
    Frames(2);
    scaler->GameInMotion = true;  // the timer ended for good with the first frame out of motion
    Frames(30);
    EXPECT_NEAR(scaler->GameTimer - start, 1.0f, 1e-3f);
}

}  // namespace
