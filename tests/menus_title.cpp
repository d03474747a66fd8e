#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/leaderboard/LeaderboardNumberThree.h"
#include "game/menus/CrateluneBusyScript.h"
#include "game/menus/CrateluneInfoBoxScript.h"
#include "game/menus/CrateluneOpeningScript.h"
#include "game/menus/CrateluneTitleScript.h"
#include "game/menus/InfoBoxPages.h"
#include "game/menus/MenusReport.h"
#include "game/persistence/GlobalScript.h"
#include "game/presentation/QuickSoundScript.h"
#include "game/presentation/SoundMaster.h"
#include "game/scenes/OpeningScene.h"
#include "game/scenes/Scenes.h"
#include "game/setup/Master.h"
#include "support/EngineFixture.h"
#include "support/MenuSettled.h"
#include "support/MenuUnlocks.h"
#include "support/WipeFrames.h"

namespace {

constexpr int kFramesPerSecond = 60;

// The app as it starts, headless, in a scene of the test's choosing.
class MenusTitle : public EngineFixture {
protected:
    MenusTitle() {
        RegisterScenes();
        CreateAppWideObject();
        Frames(1);  // the save loads
    }
    void Open(const std::string& scene) {
        eng::SceneManager::LoadScene(scene);
        Frames(1);
    }
    bool RunUntil(const std::function<bool()>& done, float maxSeconds = 15) {
        for (int i = 0; i < static_cast<int>(maxSeconds * kFramesPerSecond) && !done(); ++i) Frames(1);
        return done();
    }
    void Press(eng::Vec3 at) {
        platform.PointerToWorld(at);
        Frames(1);
        platform.Press();
        Frames(1);
    }
    static double Now() { return eng::Time::Now(); }
};

// Whether a sound of that clip plays now.
bool Playing(const eng::AudioClip* clip) {
    for (eng::Component* c : eng::World::Current().WithRole(eng::Component::Role::Behaviour)) {
        const auto* q = dynamic_cast<const QuickSoundScript*>(c);
        if (q && c->Alive() && q->_AudioSource->Clip == clip) return true;
    }
    return false;
}

// ---- Opening scene ------------------------------------------------------------------------

TEST_F(MenusTitle, OpeningFadesInDropsTheChestClicksAndFadesOut) {
    Open(kOpeningSceneName);
    auto* opening = World().FindComponent<CrateluneOpeningScript>();
    ASSERT_NE(opening, nullptr);
    const eng::SpriteSet fall = opening->ChestFallingSprites;
    const eng::SpriteSet click = opening->ClickingSprites;
    ASSERT_GE(fall.size(), 2u);
    ASSERT_GE(click.size(), 2u);
    EXPECT_EQ(opening->TitleSR->Tint.a, 0);
    EXPECT_EQ(opening->TitleSR->Picture, fall.front());

    struct Shown {
        const eng::Sprite* sprite;
        double at;
    };
    std::vector<Shown> shown{{opening->TitleSR->Picture, Now()}};
    double fadedIn = -1, clickSound = -1, flourish = -1, fadedOut = -1;
    const auto sounds = SoundMaster::Instance().UnsortedAC;
    while (eng::SceneManager::ActiveScene() == kOpeningSceneName && Now() < 15) {
        Frames(1);
        if (eng::SceneManager::ActiveScene() != kOpeningSceneName) break;
        const eng::SpriteRenderer* sr = opening->TitleSR;
        if (fadedIn < 0 && sr->Tint.a == 1) fadedIn = Now();
        if (fadedIn >= 0 && fadedOut < 0 && sr->Tint.a == 0) fadedOut = Now();
        if (sr->Picture != shown.back().sprite) shown.push_back({sr->Picture, Now()});
        if (clickSound < 0 && Playing(sounds[CrateluneOpeningScript::kClickSound])) clickSound = Now();
        if (flourish < 0 && Playing(sounds[CrateluneOpeningScript::kFlourishSound])) flourish = Now();
    }
    EXPECT_NEAR(fadedIn, CrateluneOpeningScript::kFadeInSeconds, 0.05);

    // Every frame of the fall in order, then the click forward and back to its first frame.
    std::vector<const eng::Sprite*> expected(fall.begin(), fall.end());
    for (std::size_t i = 0; i < click.size(); ++i) expected.push_back(click[i]);
    for (std::size_t i = click.size() - 1; i-- > 0;) expected.push_back(click[i]);
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i].sprite, expected[i]) << "frame " << i;

    const double fallEnds = shown[fall.size()].at;  // the click's first frame
    EXPECT_NEAR(shown[1].at - fadedIn, CrateluneOpeningScript::kFallFrameSeconds, 0.05);
    EXPECT_GE(fallEnds - shown[fall.size() - 1].at, CrateluneOpeningScript::kPauseSeconds);
    EXPECT_NEAR(clickSound, fallEnds, 0.02);
    EXPECT_NEAR(shown[fall.size() + 1].at - fallEnds, CrateluneOpeningScript::kClickFrameSeconds, 0.02);
    EXPECT_GT(flourish, shown.back().at - 0.02);
    EXPECT_NEAR(fadedOut - flourish, CrateluneOpeningScript::kPauseSeconds + CrateluneOpeningScript::kFadeOutSeconds,
                0.05);
}

TEST_F(MenusTitle, OpeningSendsANamedPlayerToTheMenuAndANewOneToNameEntry) {
    const struct {
        bool nameSet;
        const char* scene;
        const char* menuString;
    } cases[] = {{true, "CrateluneMenuScene", "Classic"}, {false, "NameSortScene", ""}};
    for (const auto& c : cases) {
        LeaderboardNumberThree::Instance->HasNameBeenSet = c.nameSet;
        Master::Instance->MenuString.clear();
        Open(kOpeningSceneName);
        EXPECT_TRUE(RunUntil([] { return eng::SceneManager::ActiveScene() != kOpeningSceneName; })) << c.scene;
        EXPECT_EQ(eng::SceneManager::ActiveScene(), c.scene);
        EXPECT_EQ(Master::Instance->MenuString, c.menuString) << c.scene;
    }
}

TEST(FirstScene, OpeningForAPlayerAndTheGameForTestsAndSimulations) {
    const struct {
        std::vector<std::string> args;
        std::string scene;
    } cases[] = {
        {{}, kOpeningSceneName},
        {{"--headless"}, kOpeningSceneName},
        {{"--mode", "Marathon"}, "MainGame"},
        {{"--mode", "Classic"}, "MainGame"},
        {{"--scene", "NameSortScene"}, "NameSortScene"},
        {{"--scene", "CrateluneMenuScene", "--mode", "Marathon"}, "CrateluneMenuScene"},
        {{"--headless", "--script", "-"}, "MainGame"},
        {{"--headless", "--simulate", "2", "--mode", "ClassicAIMode"}, "MainGame"},
    };
    for (const auto& c : cases) {
        Options o;
        ASSERT_FALSE(ParseOptions(c.args, o));
        EXPECT_EQ(FirstScene(o), c.scene) << ::testing::PrintToString(c.args);
    }
}

// ---- Title --------------------------------------------------------------------------------

class MenuTitle : public MenusTitle {
protected:
    MenuTitle() {
        Open("CrateluneMenuScene");
        Frames(1);
        title = World().FindComponent<CrateluneTitleScript>();
    }
    CrateluneTitleScript* title = nullptr;
};

TEST_F(MenuTitle, ArrivesWithItsOutlineThenRisesAndIdles) {
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->Busy);
    EXPECT_NE(title->OutLineSR->Picture, nullptr);
    EXPECT_EQ(title->BackgroundSR->Tint.a, 0);
    EXPECT_EQ(title->TitleSR->Tint.a, 0);
    EXPECT_EQ(title->OutLineSR->Tint.a, 1);
    ASSERT_TRUE(RunUntil([this] { return !title->Busy; }));
    EXPECT_EQ(title->BaseTrans->Position(), CrateluneTitleScript::kRestingPlace);
    EXPECT_EQ(title->BaseTrans->LocalScale, (eng::Vec3{1, 1, 1}));
    EXPECT_EQ(title->OutLineSR->Picture, nullptr);
    ASSERT_TRUE(RunUntil([this] { return title->Idling; }));
    EXPECT_EQ(title->TitleSR->Picture, title->BaseTitleSprite);

    // Within the longest idle wait and one effect, something plays and the lettering comes back.
    bool effect = false;
    for (int i = 0; i < 7 * kFramesPerSecond; ++i) {
        Frames(1);
        effect = effect || title->TitleSR->Picture != title->BaseTitleSprite || title->OutLineSR->Picture;
    }
    EXPECT_TRUE(effect);
    EXPECT_NE(DescribeTitle().find("\"busy\":false,\"idling\":true"), std::string::npos) << DescribeTitle();
}

TEST_F(MenuTitle, ATouchDuringTheOutlineSkipsToTheFadeIn) {
    for (const bool touch : {true, false}) {
        Open("CrateluneMenuScene");
        Frames(1);
        title = World().FindComponent<CrateluneTitleScript>();
        ASSERT_NE(title, nullptr);
        const double outline =
            static_cast<double>(title->OutLineSprites.size()) * CrateluneTitleScript::kArrivalOutLineFrameSeconds;
        const double start = Now();
        if (touch) {
            Press({-2.5f, -4.5f, 0});  // anywhere will do
            EXPECT_EQ(title->OutLineSR->Picture, nullptr);
            platform.Release();
        }
        ASSERT_TRUE(RunUntil([this] { return title->TitleSR->Tint.a > 0; }));
        if (touch)
            EXPECT_LT(Now() - start, outline / 2);
        else
            EXPECT_GE(Now() - start, outline);
        EXPECT_EQ(title->OutLineSR->Picture, nullptr);
        EXPECT_TRUE(RunUntil([this] { return !title->Busy; }));
    }
}

TEST_F(MenuTitle, FadesOutWithoutIdlingAndBackInToIdle) {
    ASSERT_TRUE(RunUntil([this] { return title->Idling; }));
    title->FadeOut();
    EXPECT_FALSE(title->Idling);
    Frames(kFramesPerSecond / 2);
    for (const eng::SpriteRenderer* sr : {title->BackgroundSR, title->TitleSR, title->OutLineSR})
        EXPECT_EQ(sr->Tint.a, 0);
    // Long past any idle wait, nothing plays while faded out.
    for (int i = 0; i < 7 * kFramesPerSecond; ++i) {
        Frames(1);
        ASSERT_EQ(title->TitleSR->Picture, title->BaseTitleSprite);
        ASSERT_EQ(title->OutLineSR->Picture, nullptr);
    }
    title->FadeIn();
    Frames(kFramesPerSecond / 2);
    for (const eng::SpriteRenderer* sr : {title->BackgroundSR, title->TitleSR, title->OutLineSR})
        EXPECT_EQ(sr->Tint.a, 1);
    EXPECT_TRUE(title->Idling);
}

// ---- Info box -----------------------------------------------------------------------------

class InfoBox : public MenusTitle {
protected:
    InfoBox() {
        GiveStars(5, 3);  // the statistics button's stars and guidance
        Open("CrateluneMenuScene");
        EXPECT_TRUE(RunUntilMenuSettled([this] { Frames(1); }));
    }
    bool PageShown() {
        const eng::Object* play = World().Find("ClassicPlayButtonGO");
        return play && !play->Destroying();
    }
    CrateluneInfoBoxScript* Box() { return World().FindComponent<CrateluneInfoBoxScript>(); }
    void OpenBox() {
        TapAt(World().Find("InfoButtonGO")->Position());
        ASSERT_TRUE(RunUntil([this] { return Box() != nullptr; }, 2)) << "the page fades, then the box comes";
    }
    eng::Vec2 Size() { return Box()->BoxSR->Size; }
};

TEST_F(InfoBox, UnfoldsItsWidthThenItsHeightAndShowsTheStatistics) {
    GlobalScript::Instance->TotalTimePlayedInClassic = 59.6f;
    OpenBox();
    CrateluneInfoBoxScript* box = Box();
    EXPECT_TRUE(box->Busy);
    EXPECT_EQ(box->BoxSR->SortingOrder, CrateluneInfoBoxScript::kPanelOrder);
    EXPECT_EQ(box->BoxMR->SortingOrder, CrateluneInfoBoxScript::kTextOrder);
    double widthDone = -1, heightStarts = -1;
    const double start = Now();
    while (box->Busy && Now() - start < 3) {
        Frames(1);
        const eng::Vec2 size = Size();
        EXPECT_TRUE(size.y == 1 || size.x == 4.5f) << size.x << " x " << size.y;
        if (widthDone < 0 && size.x == 4.5f) widthDone = Now() - start;
        if (heightStarts < 0 && size.y > 1) heightStarts = Now() - start;
    }
    EXPECT_FALSE(box->Busy);
    EXPECT_FALSE(PageShown()) << "the box stands where the page was";
    EXPECT_NEAR(widthDone, 0.25 + 0.5, 0.05);  // the panel's fade, then half a second
    EXPECT_GE(heightStarts, widthDone);
    EXPECT_EQ(Size().x, 4.5f);
    EXPECT_EQ(Size().y, 6.5f);
    EXPECT_EQ(box->SlideString, "ClassicGeneral");
    EXPECT_EQ(box->BoxTM->Colour.a, 1);
    EXPECT_NE(box->BoxTM->Text.find("Total Classic Time\n60 Seconds\n"), std::string::npos) << box->BoxTM->Text;
}

TEST_F(InfoBox, FirstTapTurnsToTheCreditsAndTheSecondFoldsItAway) {
    bool closed = false;
    OpenBox();
    ASSERT_TRUE(RunUntil([this] { return !Box()->Busy; }));
    TapAt({0, 0, 0});
    EXPECT_TRUE(Box()->Busy);
    ASSERT_TRUE(RunUntil([this] { return !Box()->Busy; }));
    EXPECT_EQ(Box()->SlideString, "ClassicCredits");
    EXPECT_EQ(Box()->BoxTM->Size, 0.15f);
    EXPECT_EQ(Box()->BoxTM->Colour.a, 1);
    EXPECT_NE(Box()->BoxTM->Text.find("Comfortaa Bold"), std::string::npos);
    EXPECT_NE(DescribeInfoBox().find("\"page\":\"ClassicCredits\""), std::string::npos) << DescribeInfoBox();
    EXPECT_FALSE(PageShown());

    CrateluneInfoBoxScript* box = Box();
    const auto previous = std::move(box->OnClosed);
    box->OnClosed = [&closed, previous] {
        closed = true;
        previous();
    };
    TapAt({0, 0, 0});
    bool widthFirst = true;
    while (Box()) {
        const eng::Vec2 size = Size();
        widthFirst = widthFirst && (size.y == 6.5f || size.x == 1);
        Frames(1);
        ASSERT_LT(Now(), 60);
    }
    EXPECT_TRUE(widthFirst);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(PageShown());
    ASSERT_TRUE(RunUntil([] { return !CrateluneBusyScript::Instance().Busy; }, 2)) << "the page is back and takes taps";
    EXPECT_EQ(DescribeInfoBox(), "null");
}

TEST_F(InfoBox, TapsWhileBusyOrUnderTheMenuLockDoNotTurnThePage) {
    OpenBox();
    TapAt({0, 0, 0});  // still unfolding
    ASSERT_TRUE(RunUntil([this] { return !Box()->Busy && !CrateluneBusyScript::Instance().Busy; }));
    EXPECT_EQ(Box()->SlideString, "ClassicGeneral");
    CrateluneBusyScript::Instance().Busy = true;
    TapAt({0, 0, 0});
    Frames(kFramesPerSecond);
    EXPECT_EQ(Box()->SlideString, "ClassicGeneral");
    EXPECT_FALSE(Box()->Busy);
}

TEST(InfoBoxPages, WholeSecondsRoundHalvesAwayFromZero) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        {59.6f, "60"},
        {0.4f, "0"},
        {3599.5f, "3600"},
        {0.5f, "1"},
        {59.4f, "59"},
        {0, "0"},
        {-0.4f, "0"},
        {1e10f, "10000000000"},
        {std::numeric_limits<float>::quiet_NaN(), "0"},
        {std::numeric_limits<float>::infinity(), "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(InfoBoxPages::WholeSeconds(c.seconds), c.text) << c.seconds;
}

TEST(InfoBoxPages, StatisticsPageInItsOrder) {
    GlobalScript s;
    s.TotalGamesPlayed = 12;
    s.TotalPointsCollected = 3456;
    s.TotalShapesPlayed = 789;
    s.TotalBoxes = 41;
    s.TotalTimePlayedInClassic = 59.6f;
    s.TotalTimePlayedInMarathon = 0.4f;
    s.TotalTimePlayed = 3599.5f;
    s.HighestScoreFromOneBox = 250;
    s.HighestNumberOfDiamondBoxesInOneGame = 2;
    EXPECT_EQ(InfoBoxPages::GeneralText(s),
              "Total Games Played\n12\n\n"
              "Total Points Collected\n3456\n\n"
              "Total Shapes Played\n789\n\n"
              "Total Boxes Created\n41\n\n"
              "Total Classic Time\n60 Seconds\n"
              "Total Marathon Timed\n0 Seconds\n"
              "Total Time Played\n3600 Seconds\n\n"
              "Highest Score\nFrom One Box\n250\n\n"
              "Diamond Boxes\nin one run\n2\n\n");
    EXPECT_EQ(InfoBoxPages::PageText("Elsewhere"), "");
    const std::string& credits = InfoBoxPages::CreditsText();
    EXPECT_NE(credits.find("In no particular order\n"), std::string::npos);
    EXPECT_EQ(credits.substr(credits.size() - std::string("Thanks for Playing").size()), "Thanks for Playing");
}

}  // namespace
