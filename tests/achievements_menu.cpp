#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/achievements/AchievementMasterScript.h"
#include "game/achievements/AchievementMenuReport.h"
#include "game/achievements/AchievementMenuScript.h"
#include "game/achievements/AchievementRankScript.h"
#include "game/achievements/AchievementTabScript.h"
#include "game/common/AssetNames.h"
#include "game/menus/CrateluneBusyScript.h"
#include "game/menus/CrateluneButtonScript.h"
#include "game/menus/CrateluneMenuOrganiserScript.h"
#include "game/menus/CrateluneTitleScript.h"
#include "game/persistence/DataScript.h"
#include "game/persistence/DorvelDataReader.h"
#include "game/persistence/GlobalScript.h"
#include "game/presentation/BarDoScript.h"
#include "game/scenes/Scenes.h"
#include "support/EngineFixture.h"
#include "support/MenuSettled.h"
#include "support/MenuUnlocks.h"

namespace {

constexpr int kShapesTab = 0;
constexpr int kStagesTab = 4;
constexpr int kDiamondsInOneRunTab = 6;
constexpr int kMarathonTimeTab = 9;

// The main menu of a player with some stars behind them, on its way to the achievement screen.
class AchievementMenu : public EngineFixture {
protected:
    AchievementMenu() {
        RegisterScenes();
        CreateAppWideObject();
        Frames(1);  // the save is loaded
    }
    void OpenMainMenu() {
        eng::SceneManager::LoadScene("CrateluneMenuScene");
        Frames(1);
        ASSERT_TRUE(Settle());
    }
    void OpenAchievements() {
        OpenMainMenu();
        Tap("AchievementButtonGO");
        ASSERT_TRUE(Settle());
        ASSERT_NE(Menu(), nullptr);
        ASSERT_EQ(Organiser().CurrentMenuString, "Achievements");
    }
    bool Settle() {
        return RunUntilMenuSettled([this] { Frames(1); });
    }
    void Tap(const char* button) {
        eng::Object* found = World().Find(button);
        ASSERT_NE(found, nullptr) << button;
        TapAt(found->Position());
    }
    std::set<std::string> Offered() {
        std::set<std::string> names;
        if (Organiser().CrateluneButtonScripts)
            for (const auto& button : *Organiser().CrateluneButtonScripts)
                if (button) names.insert(button->GetObject()->Name);
        return names;
    }
    CrateluneMenuOrganiserScript& Organiser() { return CrateluneMenuOrganiserScript::Instance(); }
    AchievementMenuScript* Menu() { return World().FindComponent<AchievementMenuScript>(); }
    AchievementTabScript& Tab(int tab) { return *Menu()->AchievementTabScripts.at(static_cast<std::size_t>(tab)); }
    AchievementMasterScript& Achievements() { return *AchievementMasterScript::Instance; }
    bool InputLocked() { return CrateluneBusyScript::Instance().Busy; }
    int StarsOn(const AchievementTabScript& tab) {
        int stars = 0;
        if (tab.StarTrans)
            for (const auto& star : *tab.StarTrans)
                if (star) ++stars;
        return stars;
    }
    // Taps the tab's star base and runs frames until the collection has let go of the input lock;
    // tells whether the tab bounced after its stars were laid out.
    bool CollectOn(int tab) {
        TapAt(Tab(tab).EmptyStarBaseTrans->Position());
        bool bounced = false;
        for (int frame = 0; frame < 600 && InputLocked(); ++frame) {
            Frames(1);
            if (!Tab(tab).SortingStars && Tab(tab).GetTrans()->LocalScale.x > 1.1f) bounced = true;
        }
        EXPECT_FALSE(InputLocked());
        return bounced;
    }
    // Drags the column from the middle of the screen until it stands at that offset.
    void ScrollTo(float offset) {
        platform.PointerToWorld({0, 0, 0});
        Frames(1);
        platform.Press();
        Frames(1);
        platform.PointerToWorld({0, AchievementMenuScript::kTopOfList - offset, 0});
        Frames(1);
        platform.Release();
        Frames(1);
    }
    DorvelData Saved() {
        const DorvelDataRead read = ReadDorvelData(DataScript::Instance->ReadSave().Value);
        EXPECT_TRUE(read.Record.has_value()) << read.Error;
        return read.Record.value_or(DorvelData{});
    }
};

TEST_F(AchievementMenu, OneReadyStarAtATimeEachCollectionMakingTheNextReadyWithABounce) {
    GiveStars(0, 2);
    HiddenAward(kShapesTab) = 6;  // three levels reached since the last visit
    OpenAchievements();
    EXPECT_EQ(ShownAward(kShapesTab), 1);
    EXPECT_TRUE(Tab(kShapesTab).IsCollectStarAvailable);
    EXPECT_TRUE(Tab(kShapesTab)._PEControlScript) << "the ready star sparkles";
    EXPECT_EQ(Tab(kShapesTab).EmptyStarBaseSR->Picture, Achievements().StarCompleteSprite);
    EXPECT_EQ(StarsOn(Tab(kShapesTab)), 0);

    for (int star = 1; star <= 3; ++star) {
        const bool last = star == 3;
        EXPECT_EQ(CollectOn(kShapesTab), !last) << "star " << star;
        // While a star waits, the collect button stands in for the base and its stars.
        EXPECT_EQ(StarsOn(Tab(kShapesTab)), last ? 3 : 0);
        EXPECT_EQ(ShownAward(kShapesTab), last ? 6 : 2 * star + 1);
        EXPECT_EQ(Tab(kShapesTab).IsCollectStarAvailable, !last);
        EXPECT_EQ(static_cast<bool>(Tab(kShapesTab)._PEControlScript), !last);
        EXPECT_EQ(Saved().ShapesPlayedAwardInt, ShownAward(kShapesTab)) << "every award is saved";
        EXPECT_EQ(Menu()->_AchievementRankScript->Stars, star);
        EXPECT_EQ(Menu()->_AchievementRankScript->StarTM->Text, std::to_string(star) + "/47");
    }
    EXPECT_EQ(Tab(kShapesTab).EmptyStarBaseSR->Picture, Achievements().EmptyStarBaseSprites.at(2));
    EXPECT_EQ(Tab(kShapesTab).EmptyStarBaseSR->Tint.a, 1);
    EXPECT_EQ(CollectOn(kShapesTab), false);
    EXPECT_EQ(ShownAward(kShapesTab), 6) << "nothing more to collect";
}

TEST_F(AchievementMenu, ATapOnATabWithoutAReadyStarDoesNothing) {
    GiveStars(10, 4);
    OpenAchievements();
    const std::string before = DescribeAchievementMenu();
    TapAt(Tab(kShapesTab).EmptyStarBaseTrans->Position());
    EXPECT_FALSE(InputLocked());
    Frames(60);
    EXPECT_EQ(ShownAward(kShapesTab), 2);
    EXPECT_EQ(DescribeAchievementMenu(), before);
}

struct TabCase {
    int tab;
    int shown;
    bool barShown;
    int stars;
};
[[maybe_unused]] void PrintTo(const TabCase& c, std::ostream* os) { *os << "tab " << c.tab << " at " << c.shown; }

class TabLooks : public AchievementMenu, public ::testing::WithParamInterface<TabCase> {};

// The stages never show a bar; the stars fill the base the achievement has room for.
TEST_P(TabLooks, BarAndStarsFollowTheShownCounter) {
    const TabCase& c = GetParam();
    GiveStars(0, 2);
    HiddenAward(kMarathonTimeTab) = 2;  // a level reached, so that the menu offers the screen
    ShownAward(c.tab) = c.shown;
    HiddenAward(c.tab) = c.shown;
    OpenAchievements();
    const AchievementTabScript& tab = Tab(c.tab);
    EXPECT_EQ(tab.ProgressBarSR->Tint.a > 0, c.barShown);
    EXPECT_EQ(tab.ProgressBarBaseSR->Tint.a > 0, c.barShown);
    ASSERT_EQ(StarsOn(tab), c.stars);
    const std::vector<eng::Vec3> places = Achievements().TABGetStarVectors(c.tab);
    for (int star = 0; star < c.stars; ++star) {
        const eng::Object* placed = (*tab.StarTrans)[static_cast<std::size_t>(star)].get();
        EXPECT_EQ(placed->Parent(), tab.EmptyStarBaseTrans);
        EXPECT_EQ(placed->LocalPosition, places[static_cast<std::size_t>(star)]);
        EXPECT_EQ(placed->GetComponent<eng::SpriteRenderer>()->SortingOrder == AchievementTabScript::kTopStarOrder,
                  star == 4)
            << "only the fifth lies over the others";
    }
}

INSTANTIATE_TEST_SUITE_P(Menu, TabLooks,
                         ::testing::Values(TabCase{kStagesTab, 0, false, 0}, TabCase{kStagesTab, 2, false, 1},
                                           TabCase{kStagesTab, 4, false, 2}, TabCase{kStagesTab, 6, false, 3},
                                           TabCase{kDiamondsInOneRunTab, 6, true, 3},
                                           TabCase{kDiamondsInOneRunTab, 8, false, 4}, TabCase{kShapesTab, 0, true, 0},
                                           TabCase{kShapesTab, 8, true, 4}, TabCase{kShapesTab, 10, false, 5}));

TEST_F(AchievementMenu, TheThirdStageStarIsCentred) {
    GiveStars(0, 2);
    ShownAward(kStagesTab) = HiddenAward(kStagesTab) = 6;
    OpenAchievements();
    const eng::Vec3 third = (*Tab(kStagesTab).StarTrans)[2]->LocalPosition;
    EXPECT_EQ(third.x, 0);
    EXPECT_NEAR(third.y, -0.3695652f, 1e-6f);
}

struct BarCase {
    int shapesPlayed;
    float drawn;
};

// Toward 200 shapes: an overfull bar is drawn as it is up to 12.8, beyond that exactly full.
TEST_F(AchievementMenu, AnOverfullBarIsDrawnLongUpToAPointThenFull) {
    const BarCase cases[] = {{0, 0},
                             {100, 100.0f / 200 * 11.130435f},
                             {200, 11.130435f},
                             {220, 220.0f / 200 * 11.130435f},
                             {230, 230.0f / 200 * 11.130435f},
                             {231, 11.130435f},
                             {1000, 11.130435f}};
    GiveStars(0, 2);
    HiddenAward(kShapesTab) = 2;
    ShownAward(kShapesTab) = 2;
    OpenAchievements();
    ShownAward(kShapesTab) = 0;
    for (const BarCase& c : cases) {
        GlobalScript::Instance->TotalShapesPlayed = c.shapesPlayed;
        Tab(kShapesTab).SetUp(kShapesTab, false);
        EXPECT_NEAR(Tab(kShapesTab).ProgressBarSR->Size.x, c.drawn, 1e-4f) << c.shapesPlayed << " shapes";
        EXPECT_FLOAT_EQ(Tab(kShapesTab).ProgressBarSR->Size.y, 1.39f);
        EXPECT_EQ(Tab(kShapesTab).BarTM->Text, std::to_string(c.shapesPlayed) + "/200");
    }
}

TEST_F(AchievementMenu, DraggingFollowsTheFingerAndStopsAtEitherEnd) {
    GiveStars(0, 2);
    HiddenAward(kShapesTab) = 2;
    OpenAchievements();
    platform.PointerToWorld({0, 0, 0});
    Frames(1);
    platform.Press();
    Frames(1);
    ASSERT_TRUE(Menu()->Dragging());
    const struct {
        float fingerY;
        float offset;
    } moves[] = {{1, -0.5f}, {3, -2.5f}, {20, -6.2f}, {2, -1.5f}, {-0.25f, 0.5f}, {-20, 0.5f}};
    for (const auto& move : moves) {
        platform.PointerToWorld({0, move.fingerY, 0});
        Frames(1);
        EXPECT_NEAR(Menu()->YPosOfAchievements, move.offset, 1e-5f) << "finger at " << move.fingerY;
    }
    platform.PointerToWorld({0, 20, 0});
    Frames(1);
    // At the bottom of the list the last tab lies flat just above the lower edge.
    EXPECT_NEAR(Tab(9).GetTrans()->LocalPosition.y, -3.0f, 1e-5f);
    EXPECT_EQ(Tab(9).GetTrans()->LocalRotation.x, 0);
    platform.Release();
    Frames(1);
    EXPECT_FALSE(Menu()->Dragging());
    platform.PointerToWorld({0, -20, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(Menu()->YPosOfAchievements, -6.2f) << "a released finger moves nothing";
}

TEST_F(AchievementMenu, NoDragWhileTheColumnSlidesIn) {
    GiveStars(0, 2);
    HiddenAward(kShapesTab) = 2;
    OpenMainMenu();
    Tap("AchievementButtonGO");
    for (int frame = 0; frame < 600 && !(Menu() && Menu()->YPosOfAchievements > -8); ++frame) Frames(1);
    ASSERT_NE(Menu(), nullptr);
    ASSERT_TRUE(Menu()->Busy);
    platform.PointerToWorld({0, 0, 0});
    Frames(1);
    platform.Press();
    Frames(1);
    EXPECT_FALSE(Menu()->Dragging());
    platform.PointerToWorld({0, -3, 0});
    for (int frame = 0; frame < 600 && Menu()->Busy; ++frame) Frames(1);
    EXPECT_FALSE(Menu()->Dragging());
    EXPECT_EQ(Menu()->YPosOfAchievements, 0.5f) << "the column came to rest at the top of the list";
    platform.Release();
    Frames(1);
}

// The column comes up from below at ten units a second and rests at the top of the list, the
// heading faded in first and the badge summoned last.
TEST_F(AchievementMenu, OpeningSlidesTheColumnUpAtTenUnitsASecond) {
    GiveStars(3, 2);
    OpenMainMenu();
    Tap("AchievementButtonGO");
    for (int frame = 0; frame < 600 && !Menu(); ++frame) Frames(1);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_TRUE(Menu()->Busy);
    EXPECT_LT(Menu()->AchievementTM->Colour.a, 1);
    for (int frame = 0; frame < 600 && Menu()->AchievementTM->Colour.a < 1; ++frame) Frames(1);
    Frames(1);
    EXPECT_LT(Menu()->YPosOfAchievements, -10) << "the column starts below the screen";
    const float before = Menu()->YPosOfAchievements;
    Frames(6);
    EXPECT_NEAR(Menu()->YPosOfAchievements - before, 1.0f, 1e-3f);
    EXPECT_EQ(Menu()->_AchievementRankScript->StarTrans->LocalScale.x, 0) << "the badge comes after the column";
    EXPECT_TRUE(Menu()->Busy);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Menu()->Busy);
    EXPECT_EQ(Menu()->_AchievementRankScript->StarTrans->LocalScale, (eng::Vec3{1, 1, 1}));
    EXPECT_EQ(Menu()->_AchievementRankScript->RankTM->Text, "Beginner");
    EXPECT_NE(DescribeAchievementMenu().find("\"busy\":false,\"dragging\":false,\"offset\":0.5,"), std::string::npos)
        << DescribeAchievementMenu();
}

struct DrumCase {
    float y;
    std::optional<TabPose> pose;
};

TEST(AchievementMenuLayout, TabsRollOverTheDrumsEdgesAndLieFlatBetween) {
    const DrumCase cases[] = {
        {9.0f, TabPose{{0, 9.0f, 0}, 90}},
        {4.2f, TabPose{{0, 4.2f, 0}, 90}},
        {4.1f, std::nullopt},
        {3.6f, TabPose{{0, 3.6f - 0.25f, 0}, 45}},
        {3.1f, std::nullopt},
        {2.9f, TabPose{{0, 2.9f, 0}, 0}},
        {0.0f, TabPose{{0, 0, 0}, 0}},
        {-3.0f, TabPose{{0, -3.0f, 0}, 0}},
        {-3.1f, std::nullopt},
        {-3.6f, TabPose{{0, -3.6f + 0.25f, 0}, -45}},
        {-4.1f, std::nullopt},
        {-4.2f, TabPose{{0, -4.2f, 0}, 90}},
    };
    for (const DrumCase& c : cases) {
        const std::optional<TabPose> pose = DrumPose(c.y);
        ASSERT_EQ(pose.has_value(), c.pose.has_value()) << "y " << c.y;
        if (!pose) continue;
        EXPECT_NEAR(pose->Position.y, c.pose->Position.y, 1e-5f) << "y " << c.y;
        EXPECT_EQ(pose->Position.x, 0);
        EXPECT_NEAR(pose->XRotation, c.pose->XRotation, 1e-3f) << "y " << c.y;
    }
}

// An edge-on tab is drawn as a line: its height goes with the cosine of its turn.
TEST(AchievementMenuLayout, ATurnAboutXSquashesTheTabVertically) {
    const eng::Affine flat = eng::Affine::TRS({0, 0, 0}, {0, 0, 0}, {1, 1, 1});
    const eng::Affine half = eng::Affine::TRS({0, 0, 0}, {60, 0, 0}, {1, 1, 1});
    const eng::Affine edgeOn = eng::Affine::TRS({0, 0, 0}, {90, 0, 0}, {1, 1, 1});
    EXPECT_FLOAT_EQ(flat.Apply({2, 1, 0}).y, 1);
    EXPECT_NEAR(half.Apply({2, 1, 0}).y, 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(half.Apply({2, 1, 0}).x, 2);
    EXPECT_NEAR(edgeOn.Apply({2, 1, 0}).y, 0, 1e-6f);
}

TEST(AchievementMenuLayout, TheKnobRunsWithTheScrollOffset) {
    const struct {
        float offset, knobY;
    } cases[] = {{0.5f, -3.5f}, {-1.7f, 0}, {-3.9f, 3.5f}, {-6.2f, 6.7f / 4.4f * 7 - 3.5f}};
    for (const auto& c : cases) EXPECT_NEAR(BarDoScript::KnobY(c.offset), c.knobY, 1e-5f) << c.offset;
}

TEST_F(AchievementMenu, TheScrollIndicatorsKnobFollowsTheColumn) {
    GiveStars(0, 2);
    HiddenAward(kShapesTab) = 2;
    OpenAchievements();
    const auto* indicator = World().FindComponent<BarDoScript>();
    ASSERT_NE(indicator, nullptr);
    ASSERT_NE(indicator->WibletTrans, nullptr);
    EXPECT_FLOAT_EQ(indicator->WibletTrans->LocalPosition.y, -3.5f);
    Menu()->YPosOfAchievements = -3.9f;
    Menu()->AdjustTabTrans();
    EXPECT_NEAR(indicator->WibletTrans->LocalPosition.y, 3.5f, 1e-5f);
}

struct LeaveCase {
    const char* name;
    bool backKey;
};
[[maybe_unused]] void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class LeavingTheScreen : public AchievementMenu, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingTheScreen, TheColumnGoesAndTheMainScreenComesBack) {
    GiveStars(5, 3);
    OpenAchievements();
    EXPECT_EQ(Offered(), (std::set<std::string>{"ExitAchievementMenuButtonGO"}));
    EXPECT_EQ(World().Find("ExitAchievementMenuButtonGO")->Position(), (eng::Vec3{1.7f, 4.6f, 0}));
    if (GetParam().backKey) {
        platform.PressKey(eng::Key::Back);
        Frames(1);
    } else {
        Tap("ExitAchievementMenuButtonGO");
    }
    EXPECT_TRUE(Menu()->Busy);
    for (int frame = 0; frame < 600 && Menu(); ++frame) Frames(1);
    EXPECT_EQ(Menu(), nullptr) << "the menu removed itself";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Organiser().CurrentMenuString, "Classic");
    EXPECT_EQ(Offered().count("ClassicPlayButtonGO"), 1u);
    EXPECT_EQ(Offered().count("ExitAchievementMenuButtonGO"), 0u);
    EXPECT_EQ(World().FindComponent<CrateluneTitleScript>()->TitleSR->Tint.a, 1) << "the title is back";
    EXPECT_EQ(DescribeAchievementMenu(), "null");
}

INSTANTIATE_TEST_SUITE_P(Menu, LeavingTheScreen,
                         ::testing::Values(LeaveCase{"ExitButton", false}, LeaveCase{"BackKey", true}));

struct UnlockCase {
    int starsBefore;
    int menuHandInt;
    std::set<std::string> unlocked;
};
[[maybe_unused]] void PrintTo(const UnlockCase& c, std::ostream* os) { *os << c.starsBefore + 1 << " stars"; }

class StarsCollectedHere : public AchievementMenu, public ::testing::WithParamInterface<UnlockCase> {};

// The star collected on this screen is what the main screen counts when the player goes back.
TEST_P(StarsCollectedHere, UnlockTheMainScreensButtons) {
    const UnlockCase& c = GetParam();
    GiveStars(c.starsBefore, c.menuHandInt);
    HiddenAward(kMarathonTimeTab) += 2;
    OpenMainMenu();
    for (const std::string& button : c.unlocked) EXPECT_EQ(Offered().count(button), 0u) << button;
    Tap("AchievementButtonGO");
    ASSERT_TRUE(Settle());
    ScrollTo(AchievementMenuScript::kBottomOfList);  // the last tab comes into view
    CollectOn(kMarathonTimeTab);
    EXPECT_EQ(Achievements().GetNumberOfStars(), c.starsBefore + 1);
    Tap("ExitAchievementMenuButtonGO");
    for (int frame = 0; frame < 600 && Menu(); ++frame) Frames(1);
    ASSERT_TRUE(Settle());
    for (const std::string& button : c.unlocked) EXPECT_EQ(Offered().count(button), 1u) << button;
}

INSTANTIATE_TEST_SUITE_P(Menu, StarsCollectedHere,
                         ::testing::Values(UnlockCase{0, 2, {"GameModeButtonGO"}},
                                           UnlockCase{2, 2, {"RotationButtonGO", "LeaderBoardButtonGO"}},
                                           UnlockCase{4, 3, {"InfoButtonGO"}},
                                           UnlockCase{9, 4, {"CosmeticMenuButtonGO"}}));

}  // namespace
