/*
 * Checks how the computer player scores and picks moves on boards laid by hand, then how it acts
 * on them in a running game. The number of outer sides of a shape feeds the score of a cell, the
 * running best shuts out lower scores, and ties are settled by the shared random generator. The
 * acting tests start the player and run frames until the board or its state changes. Whole
 * simulated games, played twice from the same seeds, close the set.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "app/Options.h"
#include "app/SimulateRun.h"
#include "engine/core/Random.h"
#include "game/ai/InGameAIScript.h"
#include "game/boxes/ScoreScript.h"
#include "support/BoxFixture.h"

namespace {

using Cell = std::pair<int, int>;

// A moving Classic game whose slots are filled by hand; the computer player is only started by a test.
class AIPlayer : public BoxFixture {
protected:
    // Enough to see every tied choice: with four equally likely cells, a given one stays undrawn
    // with a chance of (3/4)^64, about one in a hundred million.
    static constexpr int kDraws = 64;

    // Emptied slots leave the search with just the shapes a test puts in.
    AIPlayer() {
        ai = Get<InGameAIScript>();
        for (auto& slot : creator->_PlayableShapeScripts) slot.Reset();
    }

    // The number kept in the shape and its index in the slot array must agree, so both are set
    // here.
    PlayableShapeScript* InSlot(int slot, const char* picture) {
        PlayableShapeScript* shape = Summon(Picture(picture));
        shape->ArrayNumber = slot;
        creator->_PlayableShapeScripts[static_cast<std::size_t>(slot)] = shape;
        return shape;
    }
    // The best candidate of one slot at one cell, searched afresh.
    std::optional<AIPieceDetermineClass> BestAt(int x, int y, int slot = 0) {
        // A best left over from an earlier call would shut out lower scores and give no candidate.
        ai->CurrentHighestScore = 0;
        return ai->GetHighestAIScore(x, y, slot, ai->GetNumberOfSidesOnAPiece(slot));
    }
    void StartWatching() {
        scaler->AIModeOn = true;
        ai->StartAI();
    }

    InGameAIScript* ai = nullptr;
};

struct ScoreCase {
    const char* picture;
    std::vector<Cell> tiles;
    Cell at;
    int score;
};

TEST_F(AIPlayer, ScoresContactsAndTheCoveredShareOfTheOutline) {
    // A score is the contacts, one per wall side and two per tile side, plus 16 times the covered
    // share of the outline, rounded.
    const ScoreCase cases[] = {
        {"X", {}, {0, 0}, 10},           // two walls: 2 + 16 x 2/4
        {"X", {}, {2, 2}, 0},            // touches nothing
        {"X", {{0, 0}}, {1, 0}, 11},     // a tile counts twice a wall: 3 + 8
        {"XX", {{1, 2}}, {2, 2}, 5},     // 2 + 16/6 rounded up, not cut to 2
        {"XX", {}, {0, 5}, 11},          // lying against the top-left corner: 3 + 8
        {"X. / XX", {}, {4, 0}, 12},     // the L's best turn in the bottom-right corner: 4 + 16 x 4/8
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.picture);
        std::vector<SingleBoxScript*> laid;
        for (const auto& [x, y] : c.tiles) laid.push_back(Lay(x, y));
        InSlot(0, c.picture);
        const auto best = BestAt(c.at.first, c.at.second);
        ASSERT_TRUE(best);
        EXPECT_EQ(best->AIScore, c.score);
        // Frees the laid cells again, as the next case counts on an empty board.
        for (const auto& [x, y] : c.tiles) At(x, y)->Occupied = false;
    }
}

TEST_F(AIPlayer, OutlineCountsOnlyOuterEdges) {
    InSlot(0, "XX / XX");
    InSlot(1, "X. / XX");
    // Four squares have 16 sides and lose two at each of four joins, leaving 8. The L has 12 and
    // loses 4, which also leaves 8.
    EXPECT_EQ(ai->GetNumberOfSidesOnAPiece(0), 8);
    EXPECT_EQ(ai->GetNumberOfSidesOnAPiece(1), 8);
    EXPECT_EQ(ai->GetNumberOfSidesOnAPiece(2), 0);
}

TEST_F(AIPlayer, EqualBestTurnsAreDrawnAtRandomAndALowerOneNever) {
    Lay(2, 0);  // lying at (0, 0) the bar also touches this tile: 16, standing only 11
    InSlot(0, "XX");
    std::set<int> turns;
    for (int i = 0; i < kDraws; ++i) turns.insert(BestAt(0, 0)->NumberOfRotations);
    // Lying, three wall sides and one tile side make 5, and 16 x 4/6 rounds to 11, so 16 in all. A
    // half turn covers the same cells, which is why turns 0 and 2 tie.
    EXPECT_EQ(turns, (std::set<int>{0, 2}));
}

TEST_F(AIPlayer, ACellBelowTheRunningBestOfTheSearchGivesNoCandidate) {
    InSlot(0, "X");
    ai->CurrentHighestScore = 10;
    // In the middle of the empty board the square touches nothing and scores 0, below the 10 set
    // above.
    EXPECT_FALSE(ai->GetHighestAIScore(3, 3, 0, ai->GetNumberOfSidesOnAPiece(0)));
    EXPECT_FALSE(ai->GetHighestAIScore(3, 3, 1, 0));  // an empty slot
}

TEST_F(AIPlayer, TheSearchDrawsAmongEveryBestCell) {
    InSlot(0, "X");
    std::set<Cell> cells;
    for (int i = 0; i < kDraws; ++i) {
        const AIPieceDetermineClass move = ai->SearchBestMove();
        EXPECT_EQ(move.AIScore, 10);
        cells.emplace(move.XCoord, move.YCoord);
    }
    // A corner scores 10, while any other border cell has one wall and gets 1 + 16/4 = 5.
    EXPECT_EQ(cells, (std::set<Cell>{{0, 0}, {0, 5}, {5, 0}, {5, 5}}));
}

TEST_F(AIPlayer, TheSameSeedMakesTheSameChoices) {
    InSlot(0, "XX");
    const auto draw = [this] {
        std::vector<AIPieceDetermineClass> moves;
        // Eight searches in a row also catch a differing number of random draws, since that would
        // shift the later choices.
        for (int i = 0; i < 8; ++i) moves.push_back(ai->SearchBestMove());
        return moves;
    };
    eng::Random::Seed(7);
    const auto first = draw();
    eng::Random::Seed(7);
    EXPECT_EQ(draw(), first);
}

TEST_F(AIPlayer, TheMoveCheckPlacesSmashesOrDrops) {
    // The slots are still empty. The steps below show the order of preference: a fitting shape
    // comes before a standing box, and a box before dropping the board.
    EXPECT_EQ(ai->CheckIfThereAreAnyValidPlacements(), InGameAIScript::kDropBoard);
    FormBox(0, 0, 3, 3);
    EXPECT_EQ(ai->CheckIfThereAreAnyValidPlacements(), InGameAIScript::kSmashBox);
    InSlot(2, "X");
    EXPECT_EQ(ai->CheckIfThereAreAnyValidPlacements(), InGameAIScript::kShapeFits);
}

TEST_F(AIPlayer, ThePlacedShapeLandsOnTheChosenSpaces) {
    // Makes (0, 0) the single best place with 16. The next best, right of this tile, has 4 + 8 =
    // 12, so chance cannot change the outcome.
    Lay(2, 0);
    InSlot(0, "XX");
    StartWatching();
    ASSERT_TRUE(RunWhile([this] { return !At(0, 0)->Occupied; }));
    EXPECT_TRUE(At(1, 0)->Occupied);
    EXPECT_NE(At(0, 0)->GetSBSOccupying(), nullptr);
    EXPECT_NE(At(1, 0)->GetSBSOccupying(), nullptr);
}

TEST_F(AIPlayer, PausingHoldsTheNextDecision) {
    InSlot(0, "X");
    // Set before the player starts, so that even its first decision is held back.
    scaler->GamePaused = true;
    StartWatching();
    Frames(120);
    EXPECT_NE(creator->_PlayableShapeScripts[0].get(), nullptr);  // nothing placed yet
    EXPECT_FALSE(ai->Busy);
    scaler->GamePaused = false;
    EXPECT_TRUE(RunWhile([this] { return !ai->Busy; }));
}

TEST_F(AIPlayer, ABoxStandingWhenNothingFitsIsSmashedForItsScore) {
    BigBoxScript* box = FormBox(0, 0, 3, 3);
    // This reference turns false once the box is destroyed, whereas the plain pointer would
    // dangle.
    const eng::Ref<BigBoxScript> standing = box;
    StartWatching();
    ASSERT_TRUE(RunWhile([&standing] { return static_cast<bool>(standing); }));
    EXPECT_GT(Get<UIKeeperScript>()->_ScoreScript->GetScore(), 0);
    EXPECT_FALSE(At(0, 0)->Occupied);
}

// Whole watch games: they end by themselves, and a seed plays the same games again.
class WatchGames : public ::testing::TestWithParam<const char*> {};

TEST_P(WatchGames, EndAndRepeatWithTheSameSeed) {
    Options options;
    options.headless = true;
    options.mode = GetParam();
    constexpr long kGames = 2;
    // Each call plays the games anew from the same seeds, so the two lists can be compared game by
    // game.
    const auto play = [&options] {
        std::vector<SimulatedGame> games;
        for (long i = 0; i < kGames; ++i)
            games.push_back(SimulateGame(options, CRATELUNE_TEST_ASSETS, SimulatedGameSeed(3, i)));
        return games;
    };
    const auto first = play();
    for (const SimulatedGame& game : first) {
        // A capped game was stopped by the frame limit instead of reaching its own end.
        EXPECT_FALSE(game.capped);
        EXPECT_GT(game.shapesPlayed, 0);
    }
    EXPECT_EQ(play(), first);
}

INSTANTIATE_TEST_SUITE_P(AIPlayer, WatchGames, ::testing::Values("ClassicAIMode", "MarathonAIMode"));

}  // namespace
