/*
 * Plays the tutorial tower through frame by frame and checks how pattern rows pass from the list
 * of unbuilt rows, through six waiting rows, onto a six by six board. The Tower fixture waits in
 * its constructor for the opening to end, so each test begins on a settled board. Tests then empty
 * cells by hand, start a slide or a box check, step frames until the busy flags drop, and compare
 * the board with the pattern as rows of text. The later fixtures reuse that start for a longer
 * tutorial and for the button that drops the board or ends the game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/board/BoxDownButtonScript.h"
#include "game/board/BoxDropScript.h"
#include "game/board/ConveyorBeltScript.h"
#include "game/board/ConveyorBoxScript.h"
#include "game/board/EmptySpaceScript.h"
#include "game/board/SingleBoxScript.h"
#include "game/board/ValidPlacementScript.h"
#include "game/boxes/ChancellorOfTheBoxCheckerScript.h"
#include "game/gameover/GameOverScript.h"
#include "game/progression/GameTowerScript.h"
#include "game/tutorial/TutorialCreaterScript.h"
#include "support/BoxFixture.h"

namespace {

// This is a limit, not a delay: the wait stops as soon as the board has settled. At 60 frames a
// second it allows 30 seconds.
constexpr int kStartFrames = 1800;

// The tutorial tower as its game starts: the opening has played and the board has settled.
class Tower : public BoxFixture {
protected:
    explicit Tower(const char* mode = "Tutorial00") : BoxFixture(mode) {
        tower = Get<GameTowerScript>();
        // The first slide fills the bottom row; the opening plays after it.
        EXPECT_TRUE(RunWhile(
            [this] {
                // The occupied test on the corner cell keeps the wait from ending before the first
                // slide, when the busy flags may not be set yet. The flags then cover the slide,
                // the opening and whatever else holds the game.
                return !At(0, 0)->Occupied || tower->Busy || scaler->LetsBoxOpenerBusy || Get<BusyScript>()->BUSY;
            },
            kStartFrames));
    }

    // The board's rows bottom-up, '#' a tile (loose or boxed), '.' a free space.
    std::vector<std::string> Board() {
        std::vector<std::string> rows;
        for (int y = 0; y < 6; ++y) {
            std::string row;
            for (int x = 0; x < 6; ++x) row += At(x, y)->Occupied ? '#' : '.';
            rows.push_back(row);
        }
        return rows;
    }
    // Gives pattern rows in the same form as Board(), so the two compare directly. The second
    // argument is a count, not an end: PatternRows(6, 2) is rows 6 and 7. The range must lie
    // inside the pattern.
    static std::vector<std::string> PatternRows(int first, int count) {
        const auto pattern = TutorialCreaterScript::TutorialPattern();
        std::vector<std::string> rows;
        for (int r = first; r < first + count; ++r) {
            std::string row;
            for (const int cell : pattern->TowerIntSetUp[static_cast<std::size_t>(r)]) row += cell > 0 ? '#' : '.';
            rows.push_back(row);
        }
        return rows;
    }
    // Removes the tile and then frees its cell, since Board() reads the cell's Occupied flag and
    // not the tile. It starts no slide; the test does that afterwards.
    void Clear(int x, int y) {
        At(x, y)->DestroySBSOccupying(false);
        At(x, y)->FreeUpSpace();
    }
    // Returns false if the tower is still busy when RunWhile gives up, so callers assert on it.
    // Tests that look at landed tiles run 60 more frames before reading the board.
    bool RunTower() {
        tower->CreateNextTowerRow();
        return RunWhile([this] { return tower->Busy; });
    }

    GameTowerScript* tower = nullptr;
};

TEST_F(Tower, TheFirstFrameShowsPatternRowsZeroToFiveAndTheNextSixWaitAbove) {
    EXPECT_EQ(Board(), PatternRows(0, 6));
    EXPECT_EQ(tower->TowerIntList.size(), 6u);
    // Asserted, not just expected, because the loop below indexes all six rows.
    ASSERT_EQ(tower->NextSixSingleBlockRows.size(), 6u);
    const std::vector<std::string> waiting = PatternRows(6, 6);
    for (std::size_t k = 0; k < 6; ++k)
        for (int c = 0; c < 6; ++c) {
            const auto& tile = tower->NextSixSingleBlockRows[k][static_cast<std::size_t>(c)];
            EXPECT_EQ(static_cast<bool>(tile), waiting[k][static_cast<std::size_t>(c)] == '#') << k << "," << c;
            if (tile) {
                // Waiting row k is held to the height of board row 6 + k, so the first waits at
                // row 6, just past the top row 5.
                EXPECT_NEAR(tile->GetObject()->Position().y, GameTowerScript::CellPosition(c, 6 + k).y, 1e-4f);
            }
        }
}

TEST_F(Tower, ASmashThatClearsTheTwoBottomRowsBringsTheNextTwoPatternRows) {
    // The left half of rows 0 to 2 becomes a box; the rest of rows 0 and 1 is cleared by hand.
    for (int x = 3; x < 6; ++x)
        for (int y = 0; y < 2; ++y) Clear(x, y);
    // The box needs all nine cells of its square, so this one is laid before the tiles are joined.
    Lay(2, 2);
    const eng::Ref<BigBoxScript> box = BoxFromTiles(0, 0, 3, 3);
    box->BeginDestroyingSelf();
    // The reference turns false once the box is gone, which keeps the wait from ending before the
    // smash has led to a slide.
    ASSERT_TRUE(RunWhile([&] { return box || tower->Busy || Get<BusyScript>()->BUSY; }));

    // Row 2 becomes the bottom row after two slides, so the expected board is 1 + 3 + 2 rows: old
    // row 2, rows 3 to 5, then rows 6 and 7 from the waiting ones.
    std::vector<std::string> expected = {"....##"};  // row 2 without the box's part
    for (const std::string& row : PatternRows(3, 3)) expected.push_back(row);
    for (const std::string& row : PatternRows(6, 2)) expected.push_back(row);
    EXPECT_EQ(Board(), expected);
    EXPECT_EQ(checker->BigBoxList.size(), 1u) << "rows 2 to 4 came in whole and made a box";
    // Two waiting rows dropped in and two new ones were built to replace them, so 6 - 2 = 4 are
    // left unbuilt and six still wait.
    EXPECT_EQ(tower->TowerIntList.size(), 4u);
    EXPECT_EQ(tower->NextSixSingleBlockRows.size(), 6u);
}

// Waiting rows stand apart, smaller than the board's tiles, under the panels they pass behind; a
// row that drops in lands full size, and a newly built row waits small too.
TEST_F(Tower, WaitingTilesStandSmallerAndGrowToFullSizeAsTheyDropIn) {
    const auto scaleOf = [](const SingleBoxScript* tile) { return tile->GetObject()->LocalScale.x; };
    for (const auto& row : tower->NextSixSingleBlockRows)
        for (const auto& tile : row)
            if (tile) EXPECT_FLOAT_EQ(scaleOf(tile.get()), SingleBoxScript::kTowerWaitingScale);
    for (int x = 0; x < 6; ++x) Clear(x, 0);
    ASSERT_TRUE(RunTower());
    Frames(60);
    int landed = 0;
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y)
            if (const SingleBoxScript* tile = At(x, y)->GetSBSOccupying()) {
                EXPECT_FLOAT_EQ(scaleOf(tile), 1.0f) << x << "," << y;
                ++landed;
            }
    // Without this count the scale checks would pass on an empty board.
    EXPECT_GT(landed, 0);
    // The last waiting row is the one built during this slide.
    for (const auto& tile : tower->NextSixSingleBlockRows.back())
        if (tile) EXPECT_FLOAT_EQ(scaleOf(tile.get()), SingleBoxScript::kTowerWaitingScale);
}

// Five of the six bottom cells are cleared. The slide request must still finish, but with the
// board and both row lists unchanged, so no row is used up by a refused slide.
TEST_F(Tower, ABottomRowThatStillHoldsOneTileStopsTheSlide) {
    for (int x = 0; x < 5; ++x) Clear(x, 0);
    const std::vector<std::string> before = Board();
    ASSERT_TRUE(RunTower());
    EXPECT_EQ(Board(), before);
    EXPECT_EQ(tower->TowerIntList.size(), 6u);
    EXPECT_EQ(tower->NextSixSingleBlockRows.size(), 6u);
}

TEST_F(Tower, TheCheckSequenceAsksForRowsAndTheTowerDoesNotWaitOnIt) {
    for (int x = 0; x < 6; ++x) Clear(x, 0);
    auto* chancellor = Get<ChancellorOfTheBoxCheckerScript>();
    chancellor->CheckAllBoxRelatedThings(true);
    // Checked before any frame runs: the call itself must have started the tower.
    EXPECT_TRUE(tower->Busy);
    // Well inside the watchdog's five seconds: neither waits for the other.
    EXPECT_TRUE(RunWhile([&] { return chancellor->Busy || tower->Busy; }, 120));
    // Shows that both sequences ended by themselves and not because the watchdog stepped in.
    EXPECT_EQ(Get<BusyScript>()->RepairsStarted, 0);
    Frames(60);
    std::vector<std::string> expected = PatternRows(1, 5);
    expected.push_back(PatternRows(6, 1)[0]);
    EXPECT_EQ(Board(), expected);
}

TEST_F(Tower, OnceThePatternIsUsedUpTheBoardStillSlidesButNothingDropsIn) {
    tower->TowerIntList.clear();
    // The waiting tiles' objects are destroyed before the list is cleared, as dropping the
    // references alone need not remove them from the world.
    for (auto& row : tower->NextSixSingleBlockRows)
        for (auto& tile : row)
            if (tile) eng::Destroy(tile->GetObject());
    tower->NextSixSingleBlockRows.clear();
    for (int x = 0; x < 6; ++x) Clear(x, 0);
    ASSERT_TRUE(RunTower());
    Frames(60);
    std::vector<std::string> expected = PatternRows(1, 5);
    // Rows 1 to 5 move down one and the top row stays empty, with nothing left to fill it.
    expected.push_back("......");
    EXPECT_EQ(Board(), expected);
}

TEST_F(Tower, TheBeltDealsTheTowersShapesAndOnlyTheMiddleSlotTakesOne) {
    EXPECT_EQ(creator->_PlayableShapeScripts[0], nullptr);
    EXPECT_EQ(creator->_PlayableShapeScripts[2], nullptr);
    EXPECT_EQ(creator->GetShapeReference(1), 30);
    ASSERT_EQ(Belt()->BoxCount(), 2);
    EXPECT_EQ(Belt()->_ConveyorBoxScripts[0]->GetShapeValueClassInt()->GetShapeReference(), 32);
    // No shapes remain beyond those already dealt; the longer tutorial below starts with ten.
    EXPECT_EQ(scaler->NumberOfShapesBeforeGameOver, 0);
    EXPECT_TRUE(scaler->SetNumberOfBoxes);
}

class LongTower : public Tower {
protected:
    LongTower() : Tower("Tutorial01") {}
};

TEST_F(LongTower, ShapesBeyondTheFirstBeltAreDealtFromTheTowerWhenItEmpties) {
    EXPECT_EQ(Belt()->BoxCount(), 7);
    EXPECT_EQ(tower->ShapesLeft(), 10);
    EXPECT_EQ(scaler->NumberOfShapesBeforeGameOver, 10);
    EXPECT_EQ(Get<UIKeeperScript>()->_BoxDownButtonScript, nullptr) << "the second tutorial drops by itself";
}

// The drop-box button of the first tutorial.
class DropButton : public Tower {
protected:
    // Null in a mode without the button, as LongTower checks, so the first button test asserts it
    // before use.
    BoxDownButtonScript* Button() { return Get<UIKeeperScript>()->_BoxDownButtonScript.get(); }
    // The pointer is moved a frame ahead of the press so that the button can see it arrive. The
    // press is left held, and its one frame counts towards a hold.
    void Press() {
        platform.PointerToWorld(UIKeeperScript::kBoxDownButtonPosition);
        Frames(1);
        platform.Press();
        Frames(1);
    }
    void Release() {
        platform.Release();
        Frames(1);
    }
    // Every free space filled but one, so the square in the slot fits nowhere.
    void Jam() {
        FillBoardExcept({{2, 2}});
        // The check is called by hand so that the jam is known at once, without waiting for a move
        // to trigger it.
        Get<ValidPlacementScript>()->CheckIfThereIsAValidPlacement();
    }
};

TEST_F(DropButton, StaysStillWhileAMoveIsLeftAndFlashesForAJam) {
    ASSERT_NE(Button(), nullptr);
    EXPECT_FALSE(Button()->FlashingRed);
    Jam();
    EXPECT_TRUE(Button()->FlashingRed);
    EXPECT_FALSE(Get<ValidPlacementScript>()->DroppingBoxes) << "with the button the player drops the board";
    Frames(30);  // half a second into the flash: halfway to red and a little larger
    // Green goes from 1 towards 0 as the tint turns red. The tolerance leaves room for a frame or
    // two of timing.
    EXPECT_NEAR(Button()->BoxDownButtonSR->Tint.g, 0.5f, 0.05f);
    EXPECT_NEAR(Button()->GetObject()->LocalScale.x, 1.125f, 0.02f);
}

TEST_F(DropButton, AFlashingPressDropsTheBoardAndTheNextEndsTheGame) {
    Jam();
    Press();
    Release();
    EXPECT_FALSE(Button()->FlashingRed);
    EXPECT_EQ(Button()->BoxDownButtonSR->Tint.g, 1);
    EXPECT_TRUE(Get<BoxDropScript>()->Busy);
    EXPECT_TRUE(Button()->GameOverReady) << "a fixed-number game";
    EXPECT_EQ(Button()->CurrentSpriteSet, &Button()->EndGameSprites);
    EXPECT_FALSE(Get<GameOverScript>()->GameOverOccuring);

    ASSERT_TRUE(RunWhile([this] { return Get<BoxDropScript>()->Busy; }));
    // The flash is started by hand because the dropped board may have room for a move again.
    Button()->StartFlashingRed();
    Press();
    Release();
    EXPECT_TRUE(Get<GameOverScript>()->GameOverOccuring);
}

// With the frame inside Press(), the first hold lasts 171 frames, short of the 180 in three
// seconds. The second is at 176 when first checked and 186 at the end. Had the first hold carried
// over, the second would have ended the game within about ten frames, so this also shows that
// letting go starts the count afresh.
TEST_F(DropButton, HoldingItThreeSecondsEndsTheGameAndAShorterHoldDoesNothing) {
    Press();
    Frames(170);
    Release();
    EXPECT_FALSE(Get<GameOverScript>()->GameOverOccuring);
    EXPECT_FALSE(Get<BoxDropScript>()->Busy) << "not flashing: the press drops nothing";
    EXPECT_FALSE(Button()->Busy);

    Press();
    Frames(175);
    EXPECT_FALSE(Get<GameOverScript>()->GameOverOccuring);
    Frames(10);
    EXPECT_TRUE(Get<GameOverScript>()->GameOverOccuring);
}

}  // namespace
