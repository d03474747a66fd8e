#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "app/ScenarioRunner.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/board/ConveyorBeltScript.h"
#include "game/board/NextShapeCreatorScript.h"
#include "game/progression/SkillScalerScript.h"
#include "game/setup/BusyScript.h"
#include "game/setup/UIKeeperScript.h"
#include "game/tutorial/ClassicQuickMessageScript.h"
#include "game/tutorial/TutorialHandScript.h"
#include "game/tutorial/TutorialRoutineScript.h"
#include "support/GameFixture.h"
#include "support/TestSaveFolder.h"

namespace {

// The moves that play "Tutorial00" through: the square into the hole, smash, the T turned and
// in, smash, the drop-box button on the jam, the square into the hole the drop leaves.
constexpr const char* kFirstMoves =
    "frames 400\n"
    "drag 1 2 2\n"
    "frames 30\n"
    "settle\n";
constexpr const char* kSecondMoves =
    "tapbox\n"
    "frames 40\n"
    "settle\n"
    "turn 1 cw\n"
    "frames 30\n"
    "drag 1 2 2\n"
    "frames 30\n"
    "settle\n";
constexpr const char* kLastMoves =
    "tapbox\n"
    "frames 40\n"
    "settle\n"
    "tap 1.5 3.5\n"
    "frames 30\n"
    "settle\n"
    "drag 1 2 2\n"
    "frames 600\n"
    "dump\n";

class Tutorial : public GameFixture {
protected:
    explicit Tutorial(const char* mode = "Tutorial00") : GameFixture(mode) { routine = Get<TutorialRoutineScript>(); }

    void Play(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        ScenarioRunner runner(engine, platform, out);
        std::string error;
        ASSERT_TRUE(runner.Run(in, error)) << error;
        printed += out.str();
    }
    void RunUntil(const std::function<bool()>& done, int maxFrames = 1800) {
        for (int i = 0; i < maxFrames && !done(); ++i) Frames(1);
        ASSERT_TRUE(done());
    }
    std::string Gesture() {
        const TutorialHandScript* hand = routine->_TutorialHandScript.get();
        return hand ? hand->Gesture() : "";
    }

    TutorialRoutineScript* routine = nullptr;
    std::string printed;
};

TEST_F(Tutorial, APlayerWhoMovesFirstSeesTheDragHintGoAtOnce) {
    RunUntil([this] { return routine->Step() == 2 && Gesture() == "drag"; });
    const eng::Ref<TutorialHandScript> hint = routine->_TutorialHandScript;
    Play("drag 1 2 2\nframes 20\n");  // well before the drag gesture has played out
    EXPECT_FALSE(hint);
    EXPECT_EQ(routine->Step(), 2) << "the board is still busy with the move";
    RunUntil([this] { return routine->Step() == 3; });
    EXPECT_EQ(Gesture(), "doubleTap");
}

TEST_F(Tutorial, TheDumpShowsTheTowerTheButtonTheStepAndTheHand) {
    Play("frames 400\ndump\n");
    const std::string waiting = "[[true,true,true,true,true,true],[true,true,false,true,true,true],";
    EXPECT_NE(printed.find("\"tower\":{\"remainingRows\":6,\"waitingRows\":" + waiting), std::string::npos) << printed;
    EXPECT_NE(printed.find("\"dropButton\":{\"flashing\":false,\"gameOverReady\":false,\"busy\":false}"),
              std::string::npos);
    EXPECT_NE(printed.find("\"tutorial\":{\"name\":\"Tutorial00\",\"step\":2,\"hand\":{\"gesture\":\"drag\""),
              std::string::npos)
        << printed;
}

TEST_F(Tutorial, APlayerWhoNeverSmashesKeepsSeeingTheDoubleTap) {
    Play(kFirstMoves);
    ASSERT_EQ(routine->Step(), 3);
    for (int second = 0; second < 10; ++second) {
        Frames(60);
        EXPECT_EQ(routine->Step(), 3);
    }
    RunUntil([this] { return Gesture() == "doubleTap"; }, 10);
}

TEST_F(Tutorial, TurningTheShapeSwitchesTheHintBetweenTapAndDrag) {
    Play(kFirstMoves);
    Play("tapbox\nframes 40\nsettle\n");
    RunUntil([this] { return routine->Step() == 5 && !Gesture().empty(); });
    EXPECT_EQ(Gesture(), "tap") << "the T lies flat: turn it first";
    Play("turn 1 cw\nframes 30\n");
    EXPECT_EQ(Gesture(), "drag");
    Play("turn 1 cw\nframes 30\n");
    EXPECT_EQ(Gesture(), "tap");
}

TEST_F(Tutorial, TheScenarioRunnerPlaysTheFirstTutorialThroughToTheMenu) {
    std::filesystem::remove(TestSavePath());
    Play(std::string(kFirstMoves) + kSecondMoves);
    EXPECT_EQ(routine->Step(), 6);
    Play(kLastMoves);
    EXPECT_NE(printed.find("\"scene\":\"CrateluneMenuScene\""), std::string::npos) << printed;
    EXPECT_TRUE(std::filesystem::exists(TestSavePath())) << "the record is saved on the way out";
}

class SecondTutorial : public Tutorial {
protected:
    SecondTutorial() : Tutorial("Tutorial01") {}
    std::string Text() {
        const ClassicQuickMessageScript* text = routine->_ClassicQuickMessageScript.get();
        return text ? text->Message() : "";
    }
};

TEST_F(SecondTutorial, ExplainsEachStepInItsOwnWordsAndEndsOnAShortBelt) {
    RunUntil([this] { return routine->Step() == 2; });
    EXPECT_EQ(Text(), "Welcome To the     \ntutorial,Drag the  \nshape into         \nthe space");
    Play(kFirstMoves);
    EXPECT_EQ(Text(), "Try to construct   \nbig boxes like this\nand tap them to    \nSmash them!");
    Play("tapbox\nframes 40\nsettle\n");
    RunUntil([this] { return routine->Step() == 5 && !Text().empty() && Text()[0] == 'T' && Text()[1] == 'a'; });
    EXPECT_EQ(Text(), "Tap the shape to   \nrotate, then drag  \nit into place      \n");
    Play("turn 1 cw\nframes 30\ndrag 1 2 2\nframes 30\nsettle\ntapbox\nframes 40\n");
    RunUntil([this] { return routine->Step() == 7; });
    const std::string jam = "If there are no    \nmoves to make then \nthe boxes drop     \nautomatically";
    EXPECT_EQ(Text(), jam);
    const eng::Ref<ClassicQuickMessageScript> first = routine->_ClassicQuickMessageScript;
    ConveyorBeltScript* belt = Get<UIKeeperScript>()->_ConveyorBeltScript.get();
    ASSERT_EQ(belt->BoxCount(), 5);
    belt->BreakOpenMostLeftBox();
    Frames(2);
    EXPECT_EQ(routine->Step(), 7) << "four boxes on the belt";
    belt->BreakOpenMostLeftBox();
    RunUntil([this] { return routine->Step() == 0; }, 2);
    EXPECT_EQ(Text(), jam);
    EXPECT_NE(routine->_ClassicQuickMessageScript.get(), first.get()) << "shown again";
}

TEST_F(SecondTutorial, ATextStillStandingMakesRoomForTheNext) {
    RunUntil([this] { return routine->Step() == 2; });
    const eng::Ref<ClassicQuickMessageScript> welcome = routine->_ClassicQuickMessageScript;
    // The shape is placed before the welcome text has arrived, so no touch removed it.
    Play("drag 1 2 2\n");
    RunUntil([this] { return routine->Step() == 3; });
    ASSERT_TRUE(welcome);
    EXPECT_TRUE(welcome->Leaving());
    Frames(30);
    EXPECT_FALSE(welcome);
}

}  // namespace
