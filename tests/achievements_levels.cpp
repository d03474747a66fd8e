#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/TextLabel.h"
#include "game/achievements/AchievementMasterScript.h"
#include "game/achievements/AchievementRanks.h"
#include "game/achievements/AchievementRankScript.h"
#include "game/persistence/CrateluneMasterScript.h"
#include "game/persistence/DataScript.h"
#include "game/persistence/DorvelDataOwners.h"
#include "game/persistence/DorvelDataReader.h"
#include "game/persistence/GlobalScript.h"
#include "game/setup/Master.h"
#include "game/tutorial/ClassicQuickMessageScript.h"
#include "game/tutorial/TutorialArrowScript.h"
#include "support/EngineFixture.h"
#include "support/QuickMessageServices.h"
#include "support/TestSaveFolder.h"

namespace {

enum Tab { Shapes, ClassicHiscore, Boxes, DiamondBoxes, Stages, OneBox, DiamondsInOneRun, TotalPoints,
           MarathonHiscore, MarathonTime };

int MaxAward(int tab) { return tab == Stages ? 6 : tab == DiamondsInOneRun ? 8 : 10; }

// What one menu visit put on screen: the guidance message's text and where its arrows point.
struct GuidanceMessage {
    std::string Text;
    std::vector<GuidanceArrow> Arrows;
};

// The app-wide object with the achievement master, saving into the test's own folder, in a scene
// that can show quick messages.
class AchievementTest : public EngineFixture {
protected:
    void SetUp() override {
        AddQuickMessageServices(World());
        MakeAppWide();
    }

    void MakeAppWide() {
        {
            eng::World::Build build(World());
            app_ = NewObject("AppWide");
            app_->AddComponent<Master>();
            app_->AddComponent<GlobalScript>();
            app_->AddComponent<CrateluneMasterScript>();
            app_->AddComponent<AchievementMasterScript>();
            app_->AddComponent<DataScript>();
        }
        Frames(1);
    }
    void Restart() {
        eng::Destroy(app_);
        Frames(1);
        MakeAppWide();
    }
    static DorvelData SavedRecord() {
        std::ifstream in(TestSavePath(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        return ReadDorvelData(bytes).Record.value_or(DorvelData{});
    }
    static AchievementMasterScript& A() { return *AchievementMasterScript::Instance; }
    static GlobalScript& G() { return *GlobalScript::Instance; }

    // Levels reached in play (H), then stars collected the way the menu does it (S).
    static void Reach(int tab, int levels) {
        for (int i = 0; i < levels; ++i) A().AddINTERNALAward(tab);
    }
    static void Collect(int tab, int stars) {
        for (int i = 0; i < stars; ++i) {
            A().TABSortStarCollects(tab);
            A().TABIncrementAchievementInt(tab);
        }
    }
    static void ReachAndCollect(int tab, int levels) {
        Reach(tab, levels);
        Collect(tab, levels);
    }
    // `stars` more collected, filling the achievements in TabInt order.
    static void HaveStars(int stars) {
        for (int tab = 0; tab < 10 && stars > 0; ++tab) {
            const int here = std::min(stars, (MaxAward(tab) - A().GetAwardInt(tab)) / 2);
            ReachAndCollect(tab, here);
            stars -= here;
        }
    }
    // Every counter back to 0, the measures left as they are.
    static void ClearCounters() { CopyFromRecord(DorvelData{}, A()); }
    // Shown counter `shown` reached the way play and the menu get there.
    static void SetShown(int tab, int shown) {
        Reach(tab, (shown + 1) / 2);
        Collect(tab, shown / 2);
        if (shown % 2) A().TABSortStarCollects(tab);
    }
    static std::vector<GuidanceMessage> Visit() {
        const ClassicQuickMessageScript* before = A()._ClassicQuickMessageScript.get();
        A().CreateRelevantMessage();
        const ClassicQuickMessageScript* now = A()._ClassicQuickMessageScript.get();
        if (!now || now == before) return {};
        GuidanceMessage shown{now->Message(), {}};
        for (const eng::Ref<TutorialArrowScript>& arrow : now->TutorialArrowScripts)
            shown.Arrows.push_back({arrow->Destination, arrow->EulerZ});
        return {shown};
    }

    eng::Object* app_ = nullptr;
};

// ---- Counters and stars ----

TEST_F(AchievementTest, LevelsReachedInOneGameAreOfferedOneStarAtATime) {
    Reach(Boxes, 3);
    EXPECT_TRUE(A().AreThereAnyStarsToCollect());
    A().SortALLStarCollects();
    A().SortALLStarCollects();
    EXPECT_EQ(A().GetAwardInt(Boxes), 1) << "sorting twice must not skip a star";
    EXPECT_TRUE(A().TABIsCollectStarAvailable(Boxes));
    EXPECT_FALSE(A().TABIsCollectStarAvailable(Shapes));
    for (int collected = 1; collected <= 3; ++collected) {
        A().TABIncrementAchievementInt(Boxes);
        EXPECT_EQ(A().GetAwardInt(Boxes), 2 * collected);
        EXPECT_EQ(A().GetNumberOfStars(), collected);
        EXPECT_EQ(A().TABSortStarCollects(Boxes), collected < 3);
    }
    EXPECT_EQ(A().GetAwardInt(Boxes), 6);
    EXPECT_FALSE(A().AreThereAnyStarsToCollect());
}

TEST_F(AchievementTest, AReadyStarIsNotCountedUntilCollected) {
    Reach(Shapes, 1);
    EXPECT_TRUE(A().ShouldAchievementMenuStarBeShown());
    EXPECT_TRUE(A().TABSortStarCollects(Shapes));
    EXPECT_EQ(A().GetNumberOfStars(), 0);
}

TEST_F(AchievementTest, ANewPlayerHasNothingToShow) {
    EXPECT_EQ(A().GetNumberOfStars(), 0);
    EXPECT_FALSE(A().ShouldAchievementMenuStarBeShown());
    EXPECT_FALSE(A().AreThereAnyStarsToCollect());
    EXPECT_FALSE(A().TABSortStarCollects(Shapes));
}

TEST_F(AchievementTest, EveryAchievementCompleteGivesAllFortySevenStars) {
    for (int tab = 0; tab < 10; ++tab) ReachAndCollect(tab, MaxAward(tab) / 2);
    EXPECT_EQ(A().GetNumberOfStars(), 47);
    EXPECT_FALSE(A().AreThereAnyStarsToCollect());
}

TEST_F(AchievementTest, UnknownTabsReadAsEightAndChangeNothing) {
    for (int tab : {-1, 10}) {
        EXPECT_EQ(A().GetAwardInt(tab), 8);
        EXPECT_EQ(A().GetINTERNALAwardInt(tab), 8);
        EXPECT_FALSE(A().TABSortStarCollects(tab));
        A().TABIncrementAchievementInt(tab);
        EXPECT_EQ(A().TABGetAchievementTargetString(tab), "");
        EXPECT_EQ(A().TABGetLengthFloatOfProgressBar(tab), 0);
        EXPECT_TRUE(A().TABGetStarVectors(tab).empty());
    }
    EXPECT_EQ(A().GetNumberOfStars(), 0);
}

TEST_F(AchievementTest, EveryAwardSavesTheRecord) {
    Reach(DiamondBoxes, 2);
    A().TABSortStarCollects(DiamondBoxes);
    EXPECT_EQ(SavedRecord().DiamondBoxesSmashedAwardInt, 1);
    EXPECT_EQ(SavedRecord().INTERNALDiamondBoxesSmashedAwardInt, 4);
    A().TABIncrementAchievementInt(DiamondBoxes);
    EXPECT_EQ(SavedRecord().DiamondBoxesSmashedAwardInt, 2);
}

TEST_F(AchievementTest, CountersAndGuidanceSurviveARestart) {
    const int shown[10] = {2, 4, 6, 1, 6, 10, 8, 3, 0, 2};
    const int hidden[10] = {2, 4, 6, 2, 6, 10, 8, 6, 2, 4};
    for (int tab = 0; tab < 10; ++tab) {
        Reach(tab, hidden[tab] / 2);
        Collect(tab, shown[tab] / 2);
        if (shown[tab] % 2) A().TABSortStarCollects(tab);
    }
    A().MenuHandInt = 5;
    DataScript::Instance->SaveGame();
    Restart();
    for (int tab = 0; tab < 10; ++tab) {
        EXPECT_EQ(A().GetAwardInt(tab), shown[tab]) << "tab " << tab;
        EXPECT_EQ(A().GetINTERNALAwardInt(tab), hidden[tab]) << "tab " << tab;
    }
    EXPECT_EQ(A().MenuHandInt, 5);
    EXPECT_EQ(SavedRecord().TotalTimeInMarathonGamesInt, 2);
    EXPECT_EQ(SavedRecord().INTERNALTotalPointsAwardInt, 6);
}

TEST_F(AchievementTest, AResetClearsEveryCounter) {
    ReachAndCollect(Shapes, 2);
    A().MenuHandInt = 3;
    DataScript::Instance->ResetGame();
    EXPECT_EQ(A().GetAwardInt(Shapes), 0);
    EXPECT_EQ(A().GetINTERNALAwardInt(Shapes), 0);
    EXPECT_EQ(A().MenuHandInt, 0);
}

// ---- Texts, bars and stars of a tab ----

struct TextCase {
    int Tab;
    int Shown;
    std::string Target;
};

TEST_F(AchievementTest, TargetTextFollowsTheShownCounter) {
    const std::vector<TextCase> cases = {
        {Shapes, 0, "Play 200 Shapes"},
        {Shapes, 8, "Play 10000 Shapes"},
        {Shapes, 10, "Play Shapes! Achievement Complete!"},
        {Shapes, 3, "Achievement Complete Tap to collect!"},
        {DiamondBoxes, 0, "Smash 2 Diamond Box"},
        {Stages, 4, "Reach the Factory"},
        {Stages, 6, "Reached all stages, Achievement Complete!"},
        {DiamondsInOneRun, 0, "Get 1 Diamond box"},
        {DiamondsInOneRun, 8, "Diamond Boxes in one run! Achievement Complete!"},
        {MarathonHiscore, 0, "Get a Marathon hiscore of 250"},
        {MarathonTime, 2, "Survive 7200 seconds in  Marathon"},
        {MarathonTime, 4, "Survive 10800 seconds in Marathon"},
    };
    for (const TextCase& c : cases) {
        SetShown(c.Tab, c.Shown);
        EXPECT_EQ(A().TABGetAchievementTargetString(c.Tab), c.Target) << "tab " << c.Tab << " S " << c.Shown;
        ClearCounters();
    }
}

struct ProgressCase {
    int Tab;
    int Shown;
    std::string Progress;
    bool Bar;
    float Length;
};

TEST_F(AchievementTest, ProgressTextAndBarReadTheStoredMeasures) {
    G().TotalShapesPlayed = 350;
    CrateluneMasterScript::Instance->ClassicHiscore = 30000;
    G().TotalBoxes = 2600;
    G().TotalDiamondBoxes = 7;
    G().HighestNumberOfDiamondBoxesInOneGame = 4;
    G().TotalPointsCollected = 1250;
    CrateluneMasterScript::Instance->MarathonHiscore = 5000;
    G().TotalTimePlayedInMarathon = 42.4f;
    const float full = 256.0f / 23.0f;
    const std::vector<ProgressCase> cases = {
        {Shapes, 2, "350/500", true, 0.7f * full},
        {ClassicHiscore, 4, "30000/25000", true, 1.2f * full},  // past full: the menu limits it
        {Boxes, 10, "2600 Boxes Smashed", false, 0},
        {DiamondBoxes, 4, "7/10", true, 0.7f * full},
        {DiamondBoxes, 10, "7 Smashed", false, 0},
        {Stages, 0, "Jungle", false, 0},
        {Stages, 4, "Factory", false, 0},
        {Stages, 6, "", false, 0},
        {DiamondsInOneRun, 8, "4 in one run", false, 0},
        {TotalPoints, 0, "1250/2500", true, 0.5f * full},
        {TotalPoints, 10, "1250 Total", false, 0},
        {MarathonHiscore, 0, "5000/2500", true, 2 * full},
        {MarathonHiscore, 10, "5000", false, 0},
        {MarathonTime, 0, "00042/3600 Seconds", true, 42.4f / 3600 * full},
        {MarathonTime, 1, "", false, 0},
    };
    for (const ProgressCase& c : cases) {
        SetShown(c.Tab, c.Shown);
        EXPECT_EQ(A().TABGetAchievementProgressString(c.Tab), c.Progress) << "tab " << c.Tab << " S " << c.Shown;
        EXPECT_EQ(A().TABShouldProgressBarBeShown(c.Tab), c.Bar) << "tab " << c.Tab << " S " << c.Shown;
        EXPECT_NEAR(A().TABGetLengthFloatOfProgressBar(c.Tab), c.Length, 1e-4) << "tab " << c.Tab;
        ClearCounters();
    }
}

TEST_F(AchievementTest, StarsSitOnePerCollectedStarWithTheThirdStageStarCentred) {
    const float step = 8.0f / 23, upper = 7.5f / 23, lower = -8.5f / 23;
    SetShown(Shapes, 10);
    const std::vector<eng::Vec3> five = A().TABGetStarVectors(Shapes);
    ASSERT_EQ(five.size(), 5u);
    EXPECT_FLOAT_EQ(five[0].x, -step);
    EXPECT_FLOAT_EQ(five[0].y, upper);
    EXPECT_FLOAT_EQ(five[3].x, step);
    EXPECT_FLOAT_EQ(five[3].y, lower);
    EXPECT_FLOAT_EQ(five[4].x, 0);
    EXPECT_FLOAT_EQ(five[4].y, 0);

    SetShown(Stages, 6);
    const std::vector<eng::Vec3> three = A().TABGetStarVectors(Stages);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_FLOAT_EQ(three[2].x, 0);
    EXPECT_FLOAT_EQ(three[2].y, lower);

    SetShown(Boxes, 4);
    EXPECT_EQ(A().TABGetStarVectors(Boxes).size(), 2u);
    SetShown(DiamondsInOneRun, 3);
    EXPECT_TRUE(A().TABGetStarVectors(DiamondsInOneRun).empty()) << "odd: the ready star is not placed";
    EXPECT_TRUE(A().TABGetStarVectors(TotalPoints).empty());
}

TEST_F(AchievementTest, TabSpritesFollowCompletionAndLadderLength) {
    const eng::Sprite ordinary{}, completed{}, three{}, four{}, fiveBase{}, collect{};
    A().BaseTabSprites = {&ordinary, &completed};
    A().EmptyStarBaseSprites = {&three, &four, &fiveBase};
    A().StarCompleteSprite = &collect;
    SetShown(Stages, 6);
    SetShown(DiamondsInOneRun, 6);
    SetShown(Boxes, 1);
    EXPECT_EQ(A().TABGetBaseTab(Stages), &completed);
    EXPECT_EQ(A().TABGetBaseTab(DiamondsInOneRun), &ordinary);
    EXPECT_EQ(A().TABGetEmptyStarBase(Stages), &three);
    EXPECT_EQ(A().TABGetEmptyStarBase(DiamondsInOneRun), &four);
    EXPECT_EQ(A().TABGetEmptyStarBase(Shapes), &fiveBase);
    EXPECT_EQ(A().TABGetEmptyStarBase(Boxes), &collect);
}

// From the generated art: two tab backgrounds, three star bases and the base of a ready star.
TEST_F(AchievementTest, StartLoadsEveryTabPicture) {
    EXPECT_EQ(A().BaseTabSprites.size(), 2u);
    EXPECT_EQ(A().EmptyStarBaseSprites.size(), 3u);
    EXPECT_NE(A().StarCompleteSprite, nullptr);
}

TEST_F(AchievementTest, MissingTabArtGivesNoSpriteRatherThanAFault) {
    A().BaseTabSprites.clear();
    A().EmptyStarBaseSprites.clear();
    EXPECT_EQ(A().TABGetBaseTab(Shapes), nullptr);
    EXPECT_EQ(A().TABGetEmptyStarBase(Shapes), nullptr);
}

// ---- Rank ----

TEST(AchievementRankTable, EveryCountHasItsTitle) {
    const eng::Color yellow(1, 0.9215686f, 0.0156863f, 1), blue(0, 0, 1, 1), red(1, 0, 0, 1);
    struct Case {
        int Stars;
        const char* Title;
        std::optional<eng::Color> Colour;
    };
    const std::vector<Case> cases = {
        {0, "Chump", {}}, {2, "Chump", {}}, {3, "Beginner", {}}, {8, "Novice", {}},
        {9, "Promising\nHopeful", {}}, {14, "journeyman", {}}, {15, "Skilled", {}},
        {20, "mid-way\nChamp", {}}, {21, "Cratelune\nAdept", {}}, {26, "Cratelune\nVeteran", {}},
        {27, "Cratelune\nPro", {}}, {32, "Cratelune\nExpert", {}}, {35, "Cratelune\nArtisan", {}},
        {36, "Cratelune\nMaster", {}}, {37, "Cratelune\nLegend", yellow}, {41, "Cratelune\nLegend", yellow},
        {42, "Cratelune\nExtreme", blue}, {46, "Cratelune\nExtreme", blue}, {47, "Cratelune\nGOD", red},
    };
    for (const Case& c : cases) {
        const RankTitle* rank = RankForStars(c.Stars);
        ASSERT_NE(rank, nullptr) << c.Stars;
        EXPECT_EQ(rank->Title, c.Title) << c.Stars;
        ASSERT_EQ(rank->Colour.has_value(), c.Colour.has_value()) << c.Stars;
        if (c.Colour) {
            EXPECT_FLOAT_EQ(rank->Colour->g, c.Colour->g) << c.Stars;
        }
    }
    EXPECT_EQ(RankForStars(-1), nullptr);
    EXPECT_EQ(RankForStars(48), nullptr);
}

class AchievementBadgeTest : public AchievementTest {
protected:
    AchievementRankScript* MakeBadge() {
        eng::World::Build build(World());
        eng::Object* badge = NewObject("Badge");
        NewObject("StarCount", badge)->AddComponent<eng::TextLabel>();
        NewObject("Rank", badge)->AddComponent<eng::TextLabel>()->Colour = designed;
        return badge->AddComponent<AchievementRankScript>();
    }
    const eng::Color designed{0.2f, 0.4f, 0.6f, 1};
};

TEST_F(AchievementBadgeTest, ANewPlayerIsAChumpWithNoStars) {
    AchievementRankScript* badge = MakeBadge();
    EXPECT_EQ(badge->StarTM->Text, "0/47");
    EXPECT_EQ(badge->RankTM->Text, "Chump");
}

TEST_F(AchievementBadgeTest, TopRanksRecolourTheTitleAndLowerOnesKeepTheDesign) {
    AchievementRankScript* badge = MakeBadge();
    HaveStars(36);
    badge->SetRank();
    EXPECT_EQ(badge->StarTM->Text, "36/47");
    EXPECT_EQ(badge->RankTM->Text, "Cratelune\nMaster");
    EXPECT_FLOAT_EQ(badge->RankTM->Colour.g, designed.g);
    HaveStars(1);
    badge->SetRankBoink();
    EXPECT_EQ(badge->Stars, 37);
    EXPECT_EQ(badge->RankTM->Text, "Cratelune\nLegend");
    EXPECT_FLOAT_EQ(badge->RankTM->Colour.g, 0.9215686f);
}

TEST_F(AchievementBadgeTest, SummonAndUnSummonScaleTheBadgeWhileBusy) {
    AchievementRankScript* badge = MakeBadge();
    badge->Summon();
    EXPECT_TRUE(badge->Busy);
    Frames(40);
    EXPECT_FALSE(badge->Busy);
    EXPECT_FLOAT_EQ(badge->StarTrans->LocalScale.x, 1);
    badge->UnSummon();
    Frames(40);
    EXPECT_FALSE(badge->Busy);
    EXPECT_FLOAT_EQ(badge->StarTrans->LocalScale.x, 0);
}

// ---- Unlocks and guidance ----

TEST_F(AchievementTest, FeaturesNeedBothStarsAndTheirGuidanceStep) {
    struct Case {
        MenuFeature Feature;
        int Stars;
        int MenuHand;
    };
    const std::vector<Case> cases = {
        {MenuFeature::GameModeButton, 1, 0},        {MenuFeature::RotationAndLeaderboard, 3, 2},
        {MenuFeature::StatisticsButton, 5, 3},      {MenuFeature::CosmeticsTiles, 10, 4},
        {MenuFeature::CosmeticsTileValues, 15, 6},  {MenuFeature::CosmeticsEmptySpaces, 20, 7},
        {MenuFeature::ComputerPlayerButton, 25, 7},
    };
    for (const Case& c : cases) {
        const int f = static_cast<int>(c.Feature);
        EXPECT_TRUE(IsFeatureOffered(c.Feature, c.Stars, c.MenuHand, false)) << f;
        EXPECT_FALSE(IsFeatureOffered(c.Feature, c.Stars - 1, 8, true)) << f;
        EXPECT_FALSE(IsFeatureOffered(c.Feature, 47, c.MenuHand - 1, true)) << f;
    }
    EXPECT_FALSE(A().IsFeatureOffered(MenuFeature::AchievementsButton));
    Reach(Shapes, 1);
    EXPECT_TRUE(A().IsFeatureOffered(MenuFeature::AchievementsButton));
}

TEST_F(AchievementTest, ANewPlayerSeesTheTutorialHintOnceThenWaitsForALevel) {
    std::vector<GuidanceMessage> shown = Visit();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Text, Master::FixStringLineLength("New to this? Tap Here for a quick tutorial", 15));
    ASSERT_EQ(shown[0].Arrows.size(), 2u);
    EXPECT_FLOAT_EQ(shown[0].Arrows[1].ZEuler, 180);
    EXPECT_EQ(A().MenuHandInt, 1);
    EXPECT_EQ(SavedRecord().MenuHandInt, 1);
    EXPECT_TRUE(Visit().empty());

    Reach(Shapes, 1);
    shown = Visit();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Text,
              Master::FixStringLineLength("tap here to check your achievements and collect stars", 15));
    EXPECT_EQ(A().MenuHandInt, 2);
}

TEST_F(AchievementTest, ManyStarsAtOnceStepThroughTheMessagesOnePerVisit) {
    HaveStars(25);
    A().MenuHandInt = 2;
    CrateluneMasterScript::Instance->HasModeButtonBeenShown = true;
    const std::vector<std::string> expected = {
        "tap here to toggle your shape rotation, advised for advanced players but feel free to give it a try",
        "tap here to check out your overall stats throughout your game",
        "tap here to change the look of the tiles within the game, more cosmetics will be unlocked when you get "
        "more achievement stars",
        "You can now change to look of the values on the tiles",
        "You can now change to look of the empty spaces",
        "You are seriously good at this game, you can now press this to watch, artificial inteligence at work. It "
        "can't be used for getting achievement stars, but it is quite relaxing to watch",
    };
    for (const std::string& text : expected) {
        const std::vector<GuidanceMessage> shown = Visit();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].Text, Master::FixStringLineLength(text, 15));
    }
    EXPECT_EQ(A().MenuHandInt, 8);
    EXPECT_TRUE(A().IsFeatureOffered(MenuFeature::ComputerPlayerButton));
    EXPECT_TRUE(Visit().empty());
}

TEST_F(AchievementTest, TheModeButtonHintComesOnceWhenTheSequenceWaits) {
    A().MenuHandInt = 2;
    HaveStars(1);
    std::vector<GuidanceMessage> shown = Visit();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Text, Master::FixStringLineLength("Tap Here to switch mode", 15));
    EXPECT_FLOAT_EQ(shown[0].Arrows[1].Position.x, -0.9f);
    EXPECT_EQ(A().MenuHandInt, 2);
    EXPECT_TRUE(SavedRecord().HasModeButtonBeenShown);
    EXPECT_TRUE(Visit().empty());
}

}  // namespace
