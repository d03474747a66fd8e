#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/achievements/AchievementMenuScript.h"
#include "game/menus/ClassicHiscoreScript.h"
#include "game/menus/CosmeticShowScript.h"
#include "game/menus/CrateluneBusyScript.h"
#include "game/menus/CrateluneButtonScript.h"
#include "game/menus/CrateluneInfoBoxScript.h"
#include "game/menus/CrateluneMenuOrganiserScript.h"
#include "game/menus/CrateluneTitleScript.h"
#include "game/menus/MenuPageButtons.h"
#include "game/menus/MenusReport.h"
#include "game/scenes/Scenes.h"
#include "game/setup/Master.h"
#include "game/tutorial/ClassicQuickMessageScript.h"
#include "support/EngineFixture.h"
#include "support/MenuSettled.h"
#include "support/MenuUnlocks.h"
#include "support/WipeFrames.h"

namespace {

// The main menu opened by a player with some stars and guidance behind them.
class MenuOrganiser : public EngineFixture {
protected:
    MenuOrganiser() {
        RegisterScenes();
        CreateAppWideObject();
        Frames(1);  // the save is loaded
    }
    void OpenMenu(int stars, int menuHandInt) {
        GiveStars(stars, menuHandInt);
        eng::SceneManager::LoadScene("CrateluneMenuScene");
        Frames(1);
        ASSERT_TRUE(Settle());
    }
    bool Settle() {
        return RunUntilMenuSettled([this] { Frames(1); });
    }
    CrateluneMenuOrganiserScript& Organiser() { return CrateluneMenuOrganiserScript::Instance(); }
    std::set<std::string> Offered() {
        std::set<std::string> names;
        if (Organiser().CrateluneButtonScripts)
            for (const auto& button : *Organiser().CrateluneButtonScripts)
                if (button) names.insert(button->GetObject()->Name);
        return names;
    }
    void Tap(const char* button) { TapAt(World().Find(button)->Position()); }
    bool InputLocked() { return CrateluneBusyScript::Instance().Busy; }
};

struct OfferCase {
    int stars;
    int menuHandInt;
    std::set<std::string> offered;  // besides the exit, where the platform has one
};
[[maybe_unused]] void PrintTo(const OfferCase& c, std::ostream* os) {
    *os << c.stars << " stars, guidance " << c.menuHandInt;
}

class MainScreenOffers : public MenuOrganiser, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(MainScreenOffers, WhatTheStarsAndTheGuidanceHaveUnlocked) {
    const OfferCase& c = GetParam();
    OpenMenu(c.stars, c.menuHandInt);
    std::set<std::string> expected = c.offered;
    if (CrateluneExitGameScript::kOffered) expected.insert("ExitGameButtonGO");
    EXPECT_EQ(Offered(), expected);
    EXPECT_EQ(Organiser().CurrentMenuString, "Classic");
}

const std::set<std::string> kNewPlayer = {"ClassicPlayButtonGO", "ClassicTutorialButtonGO", "MusicButtonGO",
                                          "SFXButtonGO", "HowToPlayButtonGO"};
std::set<std::string> With(std::set<std::string> base, std::initializer_list<const char*> more) {
    base.insert(more.begin(), more.end());
    return base;
}
const std::set<std::string> kOneStar = With(kNewPlayer, {"GameModeButtonGO", "AchievementButtonGO"});
const std::set<std::string> kThreeStars = With(kOneStar, {"RotationButtonGO", "LeaderBoardButtonGO"});
const std::set<std::string> kFiveStars = With(kThreeStars, {"InfoButtonGO"});
const std::set<std::string> kTenStars = With(kFiveStars, {"CosmeticMenuButtonGO"});

INSTANTIATE_TEST_SUITE_P(Menu, MainScreenOffers,
                         ::testing::Values(OfferCase{0, 0, kNewPlayer}, OfferCase{1, 1, kOneStar},
                                           OfferCase{3, 2, kThreeStars}, OfferCase{5, 3, kFiveStars},
                                           OfferCase{10, 4, kTenStars}, OfferCase{15, 6, kTenStars},
                                           OfferCase{20, 7, kTenStars},
                                           OfferCase{25, 7, With(kTenStars, {"ClassicAIChillButtonGO"})},
                                           // Stars alone do not unlock what the guidance has not introduced.
                                           OfferCase{25, 1, kOneStar}, OfferCase{2, 7, kOneStar}));

TEST_F(MenuOrganiser, ANewPlayerIsPointedAtThePracticeOnceTheButtonsAreIn) {
    OpenMenu(0, 0);
    const auto* message = World().FindComponent<ClassicQuickMessageScript>();
    ASSERT_NE(message, nullptr);
    EXPECT_NE(message->Message().find("tutorial"), std::string::npos) << message->Message();
}

// A tap on a button while the message still flies in does not take the message away; leaving the
// screen does, so it cannot stand over the next one.
TEST_F(MenuOrganiser, TheGuidanceMessageGoesWithTheButtonsItPointsAt) {
    GiveStars(1, 1);
    eng::SceneManager::LoadScene("CrateluneMenuScene");
    for (int frame = 0; frame < 2000 && !World().FindComponent<ClassicQuickMessageScript>(); ++frame) Frames(1);
    ASSERT_NE(World().FindComponent<ClassicQuickMessageScript>(), nullptr);
    ASSERT_FALSE(World().FindComponent<ClassicQuickMessageScript>()->Arrived());
    Tap("AchievementButtonGO");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Organiser().CurrentMenuString, "Achievements");
    EXPECT_EQ(World().FindComponent<ClassicQuickMessageScript>(), nullptr);
}

TEST_F(MenuOrganiser, EveryButtonOfTheFullScreenHasAPlaceOfItsOwn) {
    OpenMenu(25, 7);
    std::set<std::pair<float, float>> places;
    for (const auto& button : *Organiser().CrateluneButtonScripts) {
        const eng::Vec3 at = button->GetObject()->Position();
        EXPECT_TRUE(places.insert({at.x, at.y}).second) << button->GetObject()->Name << " shares its place";
    }
}

TEST_F(MenuOrganiser, TheStatisticsBoxTakesTheScreenAndHandsBackToIt) {
    OpenMenu(5, 3);
    Tap("InfoButtonGO");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Organiser().CurrentMenuString, "Info");
    EXPECT_TRUE(Offered().empty()) << "the box stands where the buttons were";
    ASSERT_NE(World().FindComponent<CrateluneInfoBoxScript>(), nullptr);
    EXPECT_NE(DescribeMenuOrganiser().find("\"currentMenu\":\"Info\""), std::string::npos) << DescribeMenuOrganiser();

    const auto boxSettled = [this] {
        for (int frame = 0; frame < 600 && World().FindComponent<CrateluneInfoBoxScript>()->Busy; ++frame) Frames(1);
    };
    TapAt({0, 0, 0});  // to the credits
    boxSettled();
    TapAt({0, 0, 0});  // and away
    for (int frame = 0; frame < 600 && World().FindComponent<CrateluneInfoBoxScript>(); ++frame) Frames(1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(World().FindComponent<CrateluneInfoBoxScript>(), nullptr);
    EXPECT_EQ(Organiser().CurrentMenuString, "Classic");
    EXPECT_EQ(Offered(), With(kFiveStars, CrateluneExitGameScript::kOffered
                                              ? std::initializer_list<const char*>{"ExitGameButtonGO"}
                                              : std::initializer_list<const char*>{}));
    EXPECT_EQ(DescribeMenuOrganiser(), "{\"currentMenu\":\"Classic\",\"busy\":false}");
}

// The title and the hiscore make way for the column; only its exit stays on the screen.
TEST_F(MenuOrganiser, TheAchievementButtonOpensTheAchievementScreen) {
    OpenMenu(10, 4);
    Tap("AchievementButtonGO");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Organiser().CurrentMenuString, "Achievements");
    EXPECT_EQ(Offered(), (std::set<std::string>{"ExitAchievementMenuButtonGO"}));
    ASSERT_TRUE(Organiser()._AchievementMenuScript);
    EXPECT_FALSE(Organiser()._AchievementMenuScript->Busy);
    EXPECT_EQ(Organiser()._CrateluneTitleScript->TitleSR->Tint.a, 0);
    EXPECT_EQ(Organiser()._ClassicHiscoreScript->HiscoreTM->Colour.a, 0);
    EXPECT_EQ(DescribeMenuOrganiser(), "{\"currentMenu\":\"Achievements\",\"busy\":false}");
}

// A chooser for each look the stars have unlocked beside the display, and back again.
TEST_F(MenuOrganiser, TheCosmeticsScreenOffersAChooserPerUnlockedLook) {
    const struct {
        int stars, guidance;
        std::size_t choosers;
    } cases[] = {{10, 4, 1}, {15, 6, 2}, {20, 7, 3}};
    for (const auto& c : cases) {
        OpenMenu(c.stars, c.guidance);
        Tap("CosmeticMenuButtonGO");
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Organiser().CurrentMenuString, "Cosmetics");
        ASSERT_NE(World().FindComponent<CosmeticShowScript>(), nullptr);
        ASSERT_TRUE(Organiser().CrateluneButtonScripts);
        std::size_t choosers = 0;
        for (const auto& button : *Organiser().CrateluneButtonScripts)
            if (button && button->GetObject()->Name == "AlterCosmeticButtonGO") ++choosers;
        EXPECT_EQ(choosers, c.choosers) << c.stars << " stars";
        EXPECT_EQ(Offered().count("ExitCosmeticMenuButtonGO"), 1u);

        Tap("ExitCosmeticMenuButtonGO");
        for (int frame = 0; frame < 600 && World().FindComponent<CosmeticShowScript>(); ++frame) Frames(1);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(World().FindComponent<CosmeticShowScript>(), nullptr) << "the display has flown away";
        EXPECT_EQ(Organiser().CurrentMenuString, "Classic");
        EXPECT_EQ(Offered().count("ClassicPlayButtonGO"), 1u) << "the main screen is back";
    }
}

TEST_F(MenuOrganiser, TheBackKeyOnTheMainScreenPressesExit) {
    if (!CrateluneExitGameScript::kOffered) GTEST_SKIP() << "no exit where the platform has none";
    OpenMenu(0, 0);
    platform.PressKey(eng::Key::Back);
    Frames(2 + kWipeFrames);
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(MenuOrganiser, ATapDuringAnotherButtonsActionDoesNothing) {
    OpenMenu(5, 3);
    Tap("InfoButtonGO");
    ASSERT_TRUE(InputLocked()) << "the buttons are still fading";
    ASSERT_TRUE(Organiser().Busy);
    Tap("ClassicPlayButtonGO");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(eng::SceneManager::ActiveScene(), "CrateluneMenuScene");
    EXPECT_EQ(Organiser().CurrentMenuString, "Info");
    EXPECT_NE(Master::Instance->ModeSetForGame, "Classic");
}

TEST_F(MenuOrganiser, HidingWithoutRemovingKeepsTheButtonsForShowingAgain) {
    OpenMenu(0, 0);
    const std::set<std::string> before = Offered();
    Organiser().HideMenu(false);
    EXPECT_TRUE(Organiser().Busy);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Offered(), before);
    for (const auto& button : *Organiser().CrateluneButtonScripts) EXPECT_EQ(button->GetSR()->Tint.a, 0);
    Organiser().ShowMenu();
    EXPECT_TRUE(Organiser().Busy);
    ASSERT_TRUE(Settle());
    for (const auto& button : *Organiser().CrateluneButtonScripts) {
        EXPECT_EQ(button->GetSR()->Tint.a, 1) << button->GetObject()->Name;
        EXPECT_EQ(button->GetTrans()->LocalScale.x, 1) << button->GetObject()->Name;
    }
}

TEST_F(MenuOrganiser, TheOpeningHoldsTheLockUntilTheButtonsAreIn) {
    GiveStars(0, 0);
    eng::SceneManager::LoadScene("CrateluneMenuScene");
    Frames(2);
    EXPECT_TRUE(InputLocked());
    EXPECT_TRUE(Organiser().Busy);
    EXPECT_EQ(Organiser().CurrentMenuString, "");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Organiser().CurrentMenuString, "Classic");
}

}  // namespace
