#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/Lifetime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/HttpClient.h"
#include "game/common/AssetNames.h"
#include "game/common/Modes.h"
#include "game/gameover/CrateluneGameOverScript.h"
#include "game/gameover/GameOverCrateluneButton.h"
#include "game/leaderboard/LeaderboardNumberThree.h"
#include "game/presentation/ClassicBackGroundScreenTransitionScript.h"
#include "game/presentation/ScreenTransitionMasterScript.h"
#include "game/presentation/ScreenTransitionerTwoScript.h"
#include "game/presentation/TransitionDump.h"
#include "game/presentation/WatchCaptions.h"
#include "game/progression/PauseMenuButtons.h"
#include "game/progression/PauseMenuScript.h"
#include "game/progression/PausePlayFromPracticeButton.h"
#include "game/progression/SkillScalerScript.h"
#include "platform/headless/ScriptedHttpClient.h"
#include "support/GameFixture.h"
#include "support/MenuSettled.h"
#include "support/WipeFrames.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kHalfSecond = kFramesPerSecond / 2;

// The game scene once its opening wipe has gone.
class Transitions : public GameFixture {
public:
    // For a caller whose scene change comes after a wait of its own.
    void RunSeconds(float seconds) { Frames(static_cast<int>(seconds * 60)); }

protected:
    explicit Transitions(const char* mode = "Classic") : GameFixture(mode) { WaitForWipe(); }

    ScreenTransitionMasterScript& Transition() { return ScreenTransitionMasterScript::Instance(); }
    const ScreenTransitionerTwoScript* Wipe() { return Transition().Wipe(); }
    // Frames until no wipe runs; false when one still runs after two seconds.
    bool WaitForWipe() {
        Frames(2);  // a scene loads at the end of a frame and opens its wipe in the next
        for (int i = 0; i < 2 * kFramesPerSecond && TransitionRunning(); ++i) Frames(1);
        return !TransitionRunning();
    }
    eng::Object* Controller() { return World().Find("GameController"); }
};

TEST_F(Transitions, ASceneChangeClosesTheWipeForHalfASecondBeforeTheSceneLoads) {
    Transition().ChangeScene("CrateluneMenuScene");
    ASSERT_NE(Wipe(), nullptr);
    EXPECT_TRUE(Transition().ScreenTransitioning);
    EXPECT_TRUE(Wipe()->Closing());
    // The tweens take their first step at once, from the parked and transparent panels.
    EXPECT_NEAR(Wipe()->LeftScreenTrans->LocalPosition.x, -5, 0.2f);
    EXPECT_NEAR(Wipe()->RightScreenTrans->LocalPosition.x, 5, 0.2f);
    EXPECT_FLOAT_EQ(Wipe()->LeftScreenTrans->LocalPosition.z, 10);
    EXPECT_NEAR(Wipe()->LeftScreenSR->Tint.a, 0, 0.1f);

    Frames(kHalfSecond / 2);
    EXPECT_NEAR(Wipe()->LeftScreenTrans->LocalPosition.x, -2.5f, 0.2f);
    EXPECT_NEAR(Wipe()->RightScreenTrans->LocalPosition.x, 2.5f, 0.2f);
    EXPECT_NEAR(Wipe()->LeftScreenSR->Tint.a, 1, 0.05f) << "opaque after a quarter second";

    int frames = kHalfSecond / 2;
    while (eng::SceneManager::ActiveScene() == "MainGame" && frames < 2 * kFramesPerSecond) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(eng::SceneManager::ActiveScene(), "CrateluneMenuScene");
    EXPECT_NEAR(frames, kHalfSecond, 2);
}

TEST_F(Transitions, ClosedPanelsMeetInTheMiddleAndStayUntilTheSceneGoes) {
    const eng::Ref<eng::Object> controller = Controller();
    Transition().ChangeScene("MainGame");
    for (int i = 0; i < kHalfSecond - 2; ++i) Frames(1);
    ASSERT_NE(Wipe(), nullptr);
    EXPECT_TRUE(controller) << "the old scene is still there under the closing wipe";
    Frames(kWipeFrames - kHalfSecond + 2);
    EXPECT_FALSE(controller) << "reloaded";
}

// The game scene as it loads, before its first frame.
class OpeningWipe : public GameFixture {};

TEST_F(OpeningWipe, TakesHalfASecondAndThenRemovesItself) {
    Frames(1);  // the start sequence opens the wipe
    auto& transition = ScreenTransitionMasterScript::Instance();
    const eng::Ref<const ScreenTransitionerTwoScript> wipe = transition.Wipe();
    ASSERT_TRUE(wipe);
    EXPECT_FALSE(wipe->Closing());
    EXPECT_NEAR(wipe->LeftScreenTrans->LocalPosition.x, 0, 0.2f);
    EXPECT_FLOAT_EQ(wipe->LeftScreenSR->Tint.a, 1) << "the fade waits a quarter second";
    EXPECT_TRUE(transition.ScreenTransitioning);
    int frames = 0;
    while (wipe && frames < 2 * kFramesPerSecond) {
        EXPECT_FALSE(Get<CreateEmptySpacesScript>()->Busy || GridComplete()) << "the grid waits for the wipe";
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, kHalfSecond, 2);
    Frames(1);
    EXPECT_FALSE(transition.ScreenTransitioning);
}

TEST_F(Transitions, ExitGameQuitsOnlyOnceTheWipeHasClosed) {
    Transition().ExitGame();
    Frames(kHalfSecond - 2);
    EXPECT_FALSE(engine.QuitRequested());
    Frames(4);
    EXPECT_TRUE(engine.QuitRequested());
    EXPECT_EQ(eng::SceneManager::ActiveScene(), "MainGame");
}

TEST_F(Transitions, OnceTheSceneIsBeingLeftALaterChangeIsIgnored) {
    Transition().ChangeScene("CrateluneMenuScene");
    Frames(5);
    Transition().ChangeScene("MainGame");
    Transition().ExitGame();
    Frames(kWipeFrames);
    EXPECT_EQ(eng::SceneManager::ActiveScene(), "CrateluneMenuScene");
    EXPECT_FALSE(engine.QuitRequested());
}

TEST_F(Transitions, OpeningASceneRetriesAFlaggedLeaderboardUpload) {
    auto http = std::make_shared<eng::ScriptedHttpClient>();
    eng::Http::Use(http);
    http->Holding = true;
    LeaderboardNumberThree& board = *LeaderboardNumberThree::Instance;
    for (const bool flagged : {false, true}) {
        board.MarathonLeaderBoardNeedsUpdating = flagged;
        const std::size_t before = http->Requested.size();
        Transition().OpenScene();
        EXPECT_EQ(http->Requested.size(), before + (flagged ? 1 : 0)) << flagged;
    }
    ASSERT_FALSE(http->Requested.empty());
    EXPECT_NE(http->Requested.back().find(board.Settings.PrivateCodeMARATHON), std::string::npos);
    eng::Http::Use(nullptr);
}

TEST_F(Transitions, TheDumpTellsThePhaseAndWhereThePanelsAre) {
    EXPECT_EQ(DescribeTransition(), R"({"running":false,"phase":"none","reveal":null})");
    Transition().ChangeScene("CrateluneMenuScene");
    const std::string closing = DescribeTransition();
    EXPECT_TRUE(std::regex_match(
        closing, std::regex(R"(\{"running":true,"phase":"closing","leftX":-4\.\d+,"rightX":4\.\d+,"reveal":null\})")))
        << closing;
    Frames(kWipeFrames);
    Frames(1);
    EXPECT_TRUE(std::regex_match(DescribeTransition(), std::regex(R"(\{"running":true,"phase":"opening",.*)")))
        << DescribeTransition();
}

// Twenty mask frames, 0.05 s each, over the still of the old backdrop.
TEST_F(Transitions, TheBackdropRevealPlaysTwentyMaskFramesInASecondThenGoes) {
    const eng::Sprite* still = eng::AssetStore::Get().GetSpriteSet(AssetNames::SpriteSets::BackgroundBasic).front();
    const eng::Ref<eng::Object> reveal =
        eng::Templates::Create(AssetNames::Templates::ClassicScreenTransitionGO, eng::Vec3{}, nullptr);
    auto* script = reveal->GetComponent<ClassicBackGroundScreenTransitionScript>();
    ASSERT_EQ(script->TransitionSprites.size(), 20u);
    script->BeginTransition(still);
    EXPECT_TRUE(script->Busy);
    EXPECT_EQ(script->TransitionSR->Picture, still);
    EXPECT_TRUE(script->TransitionSR->VisibleInsideMask);
    EXPECT_EQ(script->TransitionSM->Picture, script->TransitionSprites[0]);

    // Three 1/60 s frames to a mask frame.
    int frames = 0;
    while (script->FrameIndex() < 19 && frames < 2 * kFramesPerSecond) {
        Frames(1);
        ++frames;
        EXPECT_EQ(script->FrameIndex(), frames / 3) << "after " << frames << " frames";
        EXPECT_EQ(script->TransitionSM->Picture, script->TransitionSprites[static_cast<std::size_t>(frames / 3)]);
        EXPECT_EQ(platform.LastMaskCount(), 1u);
        EXPECT_EQ(platform.LastMaskedCount(), 1u);
    }
    EXPECT_TRUE(script->Busy);
    while (reveal && frames < 2 * kFramesPerSecond) {
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, kFramesPerSecond, 2);
    Frames(1);
    EXPECT_EQ(platform.LastMaskCount(), 0u);
    EXPECT_EQ(platform.LastMaskedCount(), 0u);
}

// The menu's buttons do not act while its wipe opens; once it has, they do.
TEST_F(Transitions, ATouchDuringAWipeDoesNothing) {
    eng::SceneManager::LoadScene("CrateluneMenuScene");
    Frames(2);
    ASSERT_TRUE(Transition().ScreenTransitioning);
    const eng::Vec3 play{0, -2, 0};  // where the play button comes
    TapAt(play);
    ASSERT_TRUE(RunUntilMenuSettled([this] { Frames(1); }));
    EXPECT_EQ(eng::SceneManager::ActiveScene(), "CrateluneMenuScene");
    EXPECT_FALSE(Transition().ScreenTransitioning) << "the touch started no change";

    TapAt(play);
    Frames(20);  // the page fades away, then the wipe closes
    EXPECT_TRUE(Transition().ScreenTransitioning);
    Frames(kWipeFrames);
    EXPECT_EQ(eng::SceneManager::ActiveScene(), "MainGame");
}

// Every scene change of the game, by its caller: the old scene stays under a closing wipe for
// half a second, then the new one loads.
struct CallerCase {
    const char* caller;
    const char* mode;
    const char* scene;
    std::function<void(Transitions&)> act;
};
[[maybe_unused]] void PrintTo(const CallerCase& c, std::ostream* os) { *os << c.caller; }

class EveryCaller : public Transitions, public ::testing::WithParamInterface<CallerCase> {
protected:
    // The level reset, just after the wipe, tells a watched game from a person's.
    EveryCaller() : Transitions(GetParam().mode) {
        for (int i = 0; i < kFramesPerSecond && Get<SkillScalerScript>()->Mode.empty(); ++i) Frames(1);
    }
};

template <class Button>
void PressMenuButton(Transitions&, const std::string& which) {
    auto* button = eng::World::Current().CreateObject("Button")->AddComponent<Button>();
    button->SetUp(which);
    button->OnPointerDown();
}

void EndRun(Transitions&) {
    auto* skill = eng::World::Current().FindComponent<SkillScalerScript>();
    eng::World::Current().CreateObject("Ending")->AddComponent<CrateluneGameOverScript>()->StartGameOver(0, 0, 0, 0,
                                                                                                         skill);
}

// A watched game holds its final score before it hands back to the menu.
void EndWatchedRun(Transitions& t) {
    EndRun(t);
    t.RunSeconds(WatchCaptions::kFinalScoreSeconds);
}

TEST_P(EveryCaller, GoesThroughTheWipe) {
    const CallerCase& c = GetParam();
    const eng::Ref<eng::Object> controller = Controller();
    c.act(*this);
    Frames(2);
    EXPECT_TRUE(Transition().ScreenTransitioning);
    ASSERT_NE(Wipe(), nullptr);
    EXPECT_TRUE(Wipe()->Closing());
    EXPECT_TRUE(controller) << "the scene waits for the wipe";
    Frames(kWipeFrames);
    EXPECT_FALSE(controller);
    EXPECT_EQ(eng::SceneManager::ActiveScene(), c.scene);
}

INSTANTIATE_TEST_SUITE_P(
    Callers, EveryCaller,
    ::testing::Values(
        CallerCase{
            "PlayAgain", "Classic", "MainGame",
            [](Transitions& t) { PressMenuButton<GameOverCrateluneButton>(t, GameOverCrateluneButton::kPlayAgain); }},
        CallerCase{"GameOverMenu", "Classic", "CrateluneMenuScene",
                   [](Transitions& t) { PressMenuButton<GameOverCrateluneButton>(t, GameOverCrateluneButton::kMenu); }},
        CallerCase{"PauseBackToMenu", "Classic", "CrateluneMenuScene",
                   [](Transitions&) {
                       eng::World& world = eng::World::Current();
                       auto* menu = world.CreateObject("PauseMenu")->AddComponent<PauseMenuScript>();
                       auto* button = world.CreateObject("Back")->AddComponent<BasicPauseBackToMenuScript>();
                       button->SetUp(menu);
                       button->OnClick();
                   }},
        CallerCase{
            "PlayFromPractice", "Practice", "MainGame",
            [](Transitions&) {
                eng::World::Current().CreateObject("Play")->AddComponent<BasicPlayFromPracticeButton>()->OnClick();
            }},
        CallerCase{"EndOfPractice", "Practice", "MainGame", EndRun},
        CallerCase{"EndOfTutorial", "Tutorial00", "CrateluneMenuScene", EndRun},
        CallerCase{"EndOfWatchedGame", "ClassicAIMode", "CrateluneMenuScene", EndWatchedRun}),
    [](const auto& info) { return std::string(info.param.caller); });

// The menu's play buttons start a game through the wipe too.
TEST_F(Transitions, TheMenusPlayButtonGoesThroughTheWipe) {
    eng::SceneManager::LoadScene("CrateluneMenuScene");
    ASSERT_TRUE(WaitForWipe());
    ASSERT_TRUE(RunUntilMenuSettled([this] { Frames(1); }));
    TapAt(World().Find("ClassicPlayButtonGO")->Position());
    Frames(20);  // the page fades away
    EXPECT_TRUE(Transition().ScreenTransitioning);
    EXPECT_EQ(eng::SceneManager::ActiveScene(), "CrateluneMenuScene");
    Frames(kWipeFrames);
    EXPECT_EQ(eng::SceneManager::ActiveScene(), "MainGame");
}

}  // namespace
