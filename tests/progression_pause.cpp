/*
 * Plays a real game scene and checks pausing by the back key, the pause button and a move to the
 * background, what stands still meanwhile, and the ways out to the game or the main menu.
 * PauseTest runs frames until the game is in motion; tests then mostly act through simulated input
 * and read the results from the scaler, the button and the menu. The menu ignores input while it
 * fades in, so PauseAndWait comes before most menu taps. Resuming takes effect only after the
 * fade-out, so tests wait half a second before checking it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/ConveyorBeltScript.h"
#include "game/boxes/BoxCheckerScript.h"
#include "game/gameover/GameOverScript.h"
#include "game/persistence/GlobalScript.h"
#include "game/progression/PauseButtonScript.h"
#include "game/progression/PauseMenuScript.h"
#include "game/progression/SkillScalerScript.h"
#include "game/setup/BusyScript.h"
#include "support/GameFixture.h"
#include "support/TestSaveFolder.h"
#include "support/WipeFrames.h"

namespace {

constexpr int kFramesPerSecond = 60;
// World positions that Tap aims at. They must match where the scene puts the buttons, or the taps
// hit nothing.
const eng::Vec3 kPauseButtonAt{2, 4, 0};
const eng::Vec3 kResumeAt{-0.95f, -0.35f, 0};
const eng::Vec3 kBackToMenuAt{0.95f, -0.35f, 0};

class PauseTest : public GameFixture {
protected:
    explicit PauseTest(const char* mode = "Classic") : GameFixture(mode) {
        BuildGrid();
        // Waits at most 20 seconds of game time for the opening to end. A constructor cannot use
        // fatal assertions, so a game that never starts shows up in the tests' own checks.
        for (int i = 0; i < 20 * kFramesPerSecond && !Skill()->GameInMotion; ++i) Frames(1);
        Frames(1);  // the pause button's first frame
    }

    SkillScalerScript* Skill() { return Get<SkillScalerScript>(); }
    BasicPauseButtonScript* PauseButton() { return World().FindComponent<BasicPauseButtonScript>(); }
    // Looked up on each call, because the menu comes and goes; the tests read null as the menu
    // being closed.
    PauseMenuScript* Menu() { return World().FindComponent<PauseMenuScript>(); }
    void Seconds(float s) { Frames(static_cast<int>(s * kFramesPerSecond)); }

    void BackKey() {
        platform.PressKey(eng::Key::Back);
        Frames(1);
    }
    // Press and release each get a frame of their own, so the game sees the button go down and
    // then up. A tap therefore costs two frames.
    void Tap(eng::Vec3 at) {
        platform.PointerToWorld(at);
        platform.Press();
        Frames(1);
        platform.Release();
        Frames(1);
    }
    // Paused, with the menu faded in and answering.
    void PauseAndWait() {
        Tap(kPauseButtonAt);
        Seconds(0.5f);
        ASSERT_NE(Menu(), nullptr);
        ASSERT_FALSE(Menu()->Busy);
    }
    // While the menu is open the button still exists but is fully transparent, so it is the alpha
    // that tells whether it can be seen.
    bool ButtonShown() { return PauseButton()->ButtonSR->Tint.a > 0; }
};

TEST_F(PauseTest, TheBackKeyPausesAndAPressDuringTheFadeInIsIgnored) {
    ASSERT_NE(PauseButton(), nullptr);
    EXPECT_EQ(PauseButton()->GetObject()->Position().x, kPauseButtonAt.x);
    EXPECT_EQ(PauseButton()->GetObject()->Position().y, kPauseButtonAt.y);

    BackKey();
    EXPECT_TRUE(Skill()->GamePaused);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_FALSE(ButtonShown());

    // Six frames into the fade. The press that follows must be dropped rather than kept for later,
    // which is why the menu is checked again after another half second.
    Seconds(0.1f);
    BackKey();  // still fading in
    Seconds(0.5f);
    EXPECT_TRUE(Skill()->GamePaused);
    EXPECT_NE(Menu(), nullptr);

    BackKey();
    EXPECT_TRUE(Skill()->GamePaused) << "the game resumes once the menu has faded out";
    Seconds(0.5f);
    EXPECT_FALSE(Skill()->GamePaused);
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_TRUE(ButtonShown());
}

TEST_F(PauseTest, ThePauseAndResumeButtonsPauseAndResume) {
    PauseAndWait();
    EXPECT_TRUE(Skill()->GamePaused);
    // If this tap reached the hidden button or the menu, the resume tap after it would no longer
    // find the paused state it needs.
    Tap(kPauseButtonAt);  // hidden under the menu: nothing more happens
    Tap(kResumeAt);
    Seconds(0.5f);
    EXPECT_FALSE(Skill()->GamePaused);
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_TRUE(ButtonShown());

    PauseAndWait();  // and it pauses again
    EXPECT_TRUE(Skill()->GamePaused);
}

// The caps take the menu's pure green and blue; each is finished by a sprite in front of it that
// fades in white, so its gloss, rim and icon keep their own colours. Whatever takes the red
// between them is drawn in black, which the tint leaves as it is.
TEST_F(PauseTest, EachMenuButtonCapIsFinishedInItsOwnColours) {
    PauseAndWait();
    struct Case {
        const char* button;
        const char* finish;
        eng::Color cap;
    };
    for (const Case c : {Case{"ResumeButton", "ResumeFinish", {0, 1, 0, 1}},
                         Case{"BackToMenuButton", "BackToMenuFinish", {0, 0, 1, 1}}}) {
        const eng::Object* button = Menu()->GetObject()->FindChild(c.button);
        const eng::Object* finish = Menu()->GetObject()->FindChild(c.finish);
        ASSERT_NE(button, nullptr) << c.button;
        ASSERT_NE(finish, nullptr) << c.finish;
        const auto* cap = button->GetComponent<eng::SpriteRenderer>();
        const auto* over = finish->GetComponent<eng::SpriteRenderer>();
        ASSERT_NE(over, nullptr);
        EXPECT_EQ(cap->Tint, c.cap) << c.button;
        EXPECT_EQ(over->Tint, eng::Color::White()) << c.finish;
        EXPECT_NE(over->Picture, nullptr) << c.finish;
        // With equal sorting orders, the depth compared on the next line decides which of the two
        // is drawn in front.
        EXPECT_EQ(over->SortingOrder, cap->SortingOrder);
        EXPECT_LT(finish->Position().z, button->Position().z) << "drawn in front of the cap";
        EXPECT_NEAR(finish->Position().x, button->Position().x, 1e-5);
        EXPECT_NEAR(finish->Position().y, button->Position().y, 1e-5);
    }
    // Entries may be null, so each is tested before its tint is read.
    for (const auto& sr : Menu()->PauseMenuSRs)
        if (sr && sr->Tint == eng::Color{1, 0, 0, 1})
            EXPECT_EQ(sr->GetObject()->Name, "ButtonShadows") << "only the black shadows take the red";
}

TEST_F(PauseTest, ATouchThatSlidesOffTheButtonDoesNotPauseButLiftsIt) {
    BasicPauseButtonScript* button = PauseButton();
    platform.PointerToWorld(kPauseButtonAt);
    platform.Press();
    Frames(1);
    EXPECT_EQ(button->ButtonSR->Picture, button->ButtonDownSprite);
    // Moves the pointer off the button while it is still held, so the release happens elsewhere
    // and must not count as a click.
    platform.PointerToWorld({0, 0, 0});
    Frames(1);
    platform.Release();
    Frames(2);
    EXPECT_FALSE(Skill()->GamePaused);
    EXPECT_EQ(button->ButtonSR->Picture, button->ButtonUpSprite);
    // Keeps the comparison above from passing merely because both pictures are null.
    EXPECT_NE(button->ButtonUpSprite, nullptr);
}

TEST_F(PauseTest, TheBeltTimerAndGameClockHoldAndTheWatchdogStaysQuietWhilePaused) {
    auto* belt = World().FindComponent<ConveyorBeltScript>();
    ASSERT_NE(belt, nullptr);
    PauseAndWait();
    const auto boxes = belt->_ConveyorBoxScripts.size();
    const float clock = Skill()->GameTimer;
    // More than two of Classic's starting intervals of 5 seconds, so a belt timer that kept
    // running would have added boxes. It also gives the watchdog time to mistake the standstill
    // for a hang.
    Seconds(12);
    EXPECT_EQ(belt->_ConveyorBoxScripts.size(), boxes);
    EXPECT_FLOAT_EQ(Skill()->GameTimer, clock);
    EXPECT_EQ(Get<BusyScript>()->RepairsStarted, 0);

    Tap(kResumeAt);
    // One whole interval plus a second that covers the menu's fade-out, so at least one box must
    // have arrived.
    Seconds(Skill()->TimeBetweenEachBoxAddition + 1);
    EXPECT_GT(belt->_ConveyorBoxScripts.size(), boxes);
    EXPECT_GT(Skill()->GameTimer, clock);
}

TEST_F(PauseTest, ThePauseButtonGoesWhenTheGameStops) {
    Skill()->StopGame();
    Frames(2);
    EXPECT_EQ(PauseButton(), nullptr);
}

// One row per mode, with whether leaving must add to the games played and write the save file.
struct LeaveCase {
    const char* mode;
    bool countsAndSaves;
};
[[maybe_unused]] void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.mode; }

class LeavingThroughThePauseMenu : public PauseTest, public ::testing::WithParamInterface<LeaveCase> {
protected:
    // GetParam is static and GoogleTest sets the parameter before it builds the fixture, so it can
    // already be used for the base class.
    LeavingThroughThePauseMenu() : PauseTest(GetParam().mode) {}
};

TEST_P(LeavingThroughThePauseMenu, GoesToTheMenuCountingAndSavingOnlyAPersonsGame) {
    const int gamesBefore = GlobalScript::Instance->TotalGamesPlayed;
    const std::filesystem::path save = TestSavePath();
    // Clears any earlier save, so a file found at the end must come from leaving this game.
    // Removing a file that is not there is no error.
    std::filesystem::remove(save);

    PauseAndWait();
    Tap(kBackToMenuAt);
    // Lets the screen transition play through before the active scene is checked.
    Frames(kWipeFrames);
    EXPECT_EQ(eng::SceneManager::ActiveScene(), "CrateluneMenuScene");
    const int counted = GetParam().countsAndSaves ? 1 : 0;
    EXPECT_EQ(GlobalScript::Instance->TotalGamesPlayed, gamesBefore + counted);
    EXPECT_EQ(std::filesystem::exists(save), GetParam().countsAndSaves);
}

INSTANTIATE_TEST_SUITE_P(Pause, LeavingThroughThePauseMenu,
                         ::testing::Values(LeaveCase{"Classic", true}, LeaveCase{"Marathon", true},
                                           LeaveCase{"ClassicAIMode", false}));

TEST_F(PauseTest, TheBackToMenuButtonWaitsForTheMenuToFadeIn) {
    Tap(kPauseButtonAt);
    // Lands straight after the pausing tap, while the menu is still fading in, so it must not
    // leave the game.
    Tap(kBackToMenuAt);
    Frames(1);
    EXPECT_EQ(eng::SceneManager::ActiveScene(), "MainGame");
}

TEST_F(PauseTest, AnEndingGameCannotBePaused) {
    Get<BoxCheckerScript>()->Busy = true;  // game over waits for the board before it stops the game
    World().FindComponent<GameOverScript>()->StartGameOver();
    // Tries the three ways to pause one after another; none may work once game over has begun.
    BackKey();
    Tap(kPauseButtonAt);
    platform.SetInBackground(true);
    Frames(2);
    EXPECT_FALSE(Skill()->GamePaused);
    EXPECT_EQ(Menu(), nullptr);
}

class GoingToTheBackground : public PauseTest, public ::testing::WithParamInterface<const char*> {
protected:
    GoingToTheBackground() : PauseTest(GetParam()) {}
};

TEST_P(GoingToTheBackground, PausesAndTheBeltHoldsAndComingBackDoesNotResume) {
    auto* belt = World().FindComponent<ConveyorBeltScript>();
    ASSERT_NE(belt, nullptr);
    platform.SetInBackground(true);
    Frames(1);
    EXPECT_TRUE(Skill()->GamePaused);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_FALSE(ButtonShown());

    const auto boxes = belt->_ConveyorBoxScripts.size();
    const float clock = Skill()->GameTimer;
    // Seven of Classic's starting intervals, long enough for a running belt to add boxes or for
    // the game to drift into game over.
    Seconds(35);
    EXPECT_EQ(belt->_ConveyorBoxScripts.size(), boxes);
    EXPECT_FLOAT_EQ(Skill()->GameTimer, clock);
    EXPECT_FALSE(World().FindComponent<GameOverScript>()->GameOverOccuring);

    platform.SetInBackground(false);
    // Being back in the foreground for a second must change nothing; it takes the player's own key
    // press to resume.
    Seconds(1);
    EXPECT_TRUE(Skill()->GamePaused);
    EXPECT_NE(Menu(), nullptr);
    BackKey();
    Seconds(0.5f);
    EXPECT_FALSE(Skill()->GamePaused);
    EXPECT_EQ(Menu(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Pause, GoingToTheBackground, ::testing::Values("Classic", "Marathon", "ClassicAIMode"));

TEST_F(PauseTest, GoingAwayPausesOnceForEachTimeAway) {
    platform.SetInBackground(true);
    Seconds(0.5f);
    BackKey();  // resumed from a window still in the background: it stays resumed
    // The app is still in the background here, so the pause must answer to the moment of leaving
    // and not to the state, or the game would pause again at once.
    Seconds(1);
    EXPECT_FALSE(Skill()->GamePaused);

    platform.SetInBackground(false);
    // This frame in the foreground lets the game notice the return, so that the next departure
    // counts as a new one.
    Frames(1);
    platform.SetInBackground(true);
    Frames(1);
    EXPECT_TRUE(Skill()->GamePaused);
    EXPECT_NE(Menu(), nullptr);
}

TEST_F(PauseTest, GoingAwayWhileThePauseMenuClosesOpensItAgain) {
    PauseAndWait();
    BackKey();
    // Arrives while the menu is fading out and before the game has resumed. The wait is long
    // enough for that fade to end, so a menu found afterwards has been opened again.
    platform.SetInBackground(true);
    Seconds(0.5f);
    EXPECT_TRUE(Skill()->GamePaused);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_FALSE(ButtonShown());
}

class PracticePause : public PauseTest {
protected:
    PracticePause() : PauseTest("Practice") {}
};

TEST_F(PracticePause, HasNoPauseButtonAndItsPlayButtonStartsAClassicGame) {
    EXPECT_EQ(PauseButton(), nullptr);
    BackKey();
    EXPECT_FALSE(Skill()->GamePaused);

    // Practice has no pause button, so its place is free and the same tap position can serve for
    // the play button.
    eng::Templates::Create("Prefabs/CratelunePrefabs/PlayFromPracticeGO", kPauseButtonAt, nullptr);
    Frames(1);
    Tap(kPauseButtonAt);
    Frames(kWipeFrames);
    EXPECT_EQ(Master::Instance->ModeSetForGame, "Classic");
    EXPECT_EQ(eng::SceneManager::ActiveScene(), "MainGame");
    // The game scene has been loaded anew by now, so the scaler is looked up in the current world.
    EXPECT_NE(World().FindComponent<SkillScalerScript>(), nullptr);
}

}  // namespace
