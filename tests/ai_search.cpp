/*
 * Holds the bitboard move search against slower and plainer calculations. Shape masks are compared
 * with grids turned step by step, the outline share with floating-point rounding, and the whole
 * search with a reference search on the positions of live seeded games. Both searches draw from
 * one shared random generator, so its state is saved, rewound between them and compared
 * afterwards; the same move reached with different draws fails as well. A last suite replays
 * recorded games and compares their results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/Options.h"
#include "app/SimulateRun.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/ai/AIBitboard.h"
#include "game/ai/AIOutlineShare.h"
#include "game/ai/AIShapeMasks.h"
#include "game/ai/InGameAIScript.h"
#include "game/board/EmptySpaceScript.h"
#include "game/board/NextShapeCreatorScript.h"
#include "game/board/PlayableShapeScript.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/board/ShapeCatalogue.h"
#include "game/board/ShapeGrid.h"
#include "game/boxes/BoxCheckerScript.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/RecordedWatchGames.h"
#include "support/ReferenceAISearch.h"

#ifndef CRATELUNE_TEST_ASSETS
// Lets the file compile when the build does not define the macro.
#define CRATELUNE_TEST_ASSETS ""
#endif

// Moves read as moves in a failure.
void PrintTo(const AIPieceDetermineClass& move, std::ostream* out) {
    *out << "(" << move.XCoord << ", " << move.YCoord << ") slot " << move.PlaceNumber << " turn "
         << move.NumberOfRotations << " score " << move.AIScore;
}

namespace {

using AIBitboard::Board;

// The squares of a grid as bit offsets from its first element, in ascending order.
std::vector<int> SquareOffsets(const ShapeGrid& grid) {
    // Distances from the bit of (0, 0) do not depend on where the shape is anchored, so one list
    // serves for every anchor. Just the filled squares are looked at, and callers ask only for
    // shapes that fit somewhere on the board.
    std::vector<int> offsets;
    for (int i = 0; i < grid.Width(); ++i)
        for (int j = 0; j < grid.Height(); ++j)
            if (grid.At(i, j)) offsets.push_back(AIBitboard::Bit(i, j) - AIBitboard::Bit(0, 0));
    std::sort(offsets.begin(), offsets.end());
    return offsets;
}

// The anchors at which every square of the grid lies on the board.
Board AnchorsOnTheBoard(const ShapeGrid& grid) {
    // Tries every cell as anchor. Empty elements may hang over the edge, but the anchor itself has
    // to be a board cell. For a grid without any square this would accept all cells.
    Board anchors = 0;
    for (int x = 0; x < Grid::Size; ++x)
        for (int y = 0; y < Grid::Size; ++y) {
            bool inside = true;
            for (int i = 0; i < grid.Width(); ++i)
                for (int j = 0; j < grid.Height(); ++j)
                    inside = inside && (!grid.At(i, j) || Grid::OnGrid(x + i, y + j));
            if (inside) anchors |= AIBitboard::SpaceBit(x, y);
        }
    return anchors;
}

// Expects at least one square in the grid, because the masks give no anchors for an empty one
// while the plain count would give them all.
void ExpectMasksMatchTheTurnedGrids(const ShapeGrid& grid) {
    const AIShapeMasks masks(grid);
    ShapeGrid turned = grid;
    int squares = 0, joins = 0;
    for (int i = 0; i < grid.Width(); ++i)
        for (int j = 0; j < grid.Height(); ++j) {
            squares += grid.At(i, j) != 0;
            // Looks at the next column and the next row only, so each pair of neighbours is
            // counted once. A join hides one side of both squares, hence the two taken off per
            // join: a bar of two has 8 - 2 = 6.
            joins += grid.At(i, j) && i + 1 < grid.Width() && grid.At(i + 1, j);
            joins += grid.At(i, j) && j + 1 < grid.Height() && grid.At(i, j + 1);
        }
    EXPECT_EQ(masks.perimeter, 4 * squares - 2 * joins);
    for (int turn = 0; turn < AIShapeMasks::kTurns; ++turn) {
        SCOPED_TRACE(turn);
        const AITurnMask& mask = masks.turns[static_cast<std::size_t>(turn)];
        EXPECT_EQ(mask.anchors, AnchorsOnTheBoard(turned));
        // A turn that fits nowhere has no anchors, and its list of squares is then left unchecked.
        if (mask.anchors) {
            // Entries past squareCount are not part of the shape. Sorting makes the order in which
            // the mask lists its squares irrelevant.
            std::vector<int> offsets(mask.squares.begin(), mask.squares.begin() + mask.squareCount);
            std::sort(offsets.begin(), offsets.end());
            EXPECT_EQ(offsets, SquareOffsets(turned));
        }
        // Turned at the end of the pass, so that turn 0 is compared with the grid as given.
        turned = QuarterTurned(turned, true);
    }
}

TEST(AIShapeMasks, EveryCatalogueShapeTurnsAsItsGrid) {
    for (int family = 0; family < ShapeCatalogue::FamilyCount; ++family)
        for (int member = 0; member < ShapeCatalogue::MemberCount(family); ++member) {
            SCOPED_TRACE(ShapeCatalogue::Reference(family, member));
            ExpectMasksMatchTheTurnedGrids(ShapeCatalogue::Grid(family, member));
        }
}

TEST(AIShapeMasks, EmptyBordersTooLongShapesAndNoSquares) {
    ShapeGrid padded(4, 3);  // a bar with an empty column left and an empty row on top
    // The squares lie one to three columns right of the anchor, so unturned the anchor can stand
    // in columns 0 to 2 of any row, which makes 18 places. Turning moves the empty border to other
    // sides.
    padded.At(1, 0) = padded.At(2, 0) = padded.At(3, 0) = 1;
    ExpectMasksMatchTheTurnedGrids(padded);

    ShapeGrid wide(8, 1);  // seven squares never fit six spaces
    // No turn has an anchor, so what gets checked is the empty anchor set and the perimeter, 4 x 7
    // - 2 x 6 = 16.
    for (int i = 0; i < 7; ++i) wide.At(i, 0) = 1;
    ExpectMasksMatchTheTurnedGrids(wide);

    const AIShapeMasks none{ShapeGrid(2, 2)};
    EXPECT_EQ(none.perimeter, 0);
    for (const AITurnMask& mask : none.turns) EXPECT_EQ(mask.anchors, Board{0});
}

TEST(AIOutlineShare, MatchesSinglePrecisionRoundingToEven) {
    // Starts at 1 because the share is divided by the number of sides.
    for (int sides = 1; sides <= AIOutlineShare::kMaxCovered; ++sides) {
        const AIOutlineShare share(sides, sides);
        for (int covered = 0; covered <= sides; ++covered) {
            const float outline =
                static_cast<float>(AIOutlineShare::kWeight) * static_cast<float>(covered) / static_cast<float>(sides);
            // In the default rounding mode nearbyint takes halves to the even neighbour: 2.5
            // becomes 2 and 3.5 becomes 4. Plain rounding would give 3 for the first.
            ASSERT_EQ(share[covered], static_cast<int>(std::nearbyint(outline))) << covered << " of " << sides;
        }
    }
}

// The position the computer player would decide on: free spaces, the slots' grids, whether a box stands.
struct Position {
    Board free = 0;
    std::vector<ShapeGrid> slots;
    bool boxStands = false;
    bool operator==(const Position&) const = default;
};

Position PositionOf(const InGameAIScript& ai) {
    Position position;
    for (int x = 0; x < Grid::Size; ++x)
        for (int y = 0; y < Grid::Size; ++y)
            if (ai._SelectabilityGuruScript->IsTileFree(x, y)) position.free |= AIBitboard::SpaceBit(x, y);
    // An empty slot is kept as an empty grid, so the list stays in step with the slot numbers and
    // a slot that empties counts as a change.
    for (const auto& slot : ai._NextShapeCreatorScript->_PlayableShapeScripts)
        position.slots.push_back(slot ? slot->OccupiedBools : ShapeGrid());
    position.boxStands = !ai._BoxCheckerScript->BigBoxList.empty();
    return position;
}

// Both searches on the current position from the same generator state: the same answers and the
// same draws. The generator is put back so that the game goes on as it would have.
void ExpectTheSameDecision(InGameAIScript& ai) {
    const eng::Random::State before = eng::Random::GetState();
    // Reads the same live board, slots and boxes as the player but keeps a running best of its
    // own.
    ReferenceAISearch reference(*ai._SelectabilityGuruScript, *ai._NextShapeCreatorScript, *ai._BoxCheckerScript);
    const int check = reference.CheckIfThereAreAnyValidPlacements();
    ASSERT_EQ(ai.CheckIfThereAreAnyValidPlacements(), check);
    // Asking whether anything fits must not use up random numbers.
    ASSERT_EQ(eng::Random::GetState(), before);
    for (int slot = 0; slot < NextShapeCreatorScript::kSlotCount; ++slot)
        ASSERT_EQ(ai.GetNumberOfSidesOnAPiece(slot), reference.GetNumberOfSidesOnAPiece(slot));
    // With no shape to place there is no move to compare, and the generator has not been touched.
    if (check != InGameAIScript::kShapeFits) return;

    const AIPieceDetermineClass expected = reference.SearchBestMove();
    const eng::Random::State after = eng::Random::GetState();
    // Rewound so that the second search meets the same random numbers. Otherwise ties could fall
    // differently although both searches are right.
    eng::Random::SetState(before);
    ASSERT_EQ(ai.SearchBestMove(), expected);
    ASSERT_EQ(eng::Random::GetState(), after);
    ASSERT_EQ(ai.CurrentHighestScore, reference.CurrentHighestScore);

    // Cell by cell from a fresh best, as the single-cell question is asked.
    for (int x = 0; x < Grid::Size; ++x)
        for (int y = 0; y < Grid::Size; ++y)
            for (int slot = 0; slot < NextShapeCreatorScript::kSlotCount; ++slot) {
                const int sides = reference.GetNumberOfSidesOnAPiece(slot);
                const eng::Random::State cell = eng::Random::GetState();
                // Both are cleared for each question, because the best of the cell before would
                // shut out lower scores here.
                reference.CurrentHighestScore = ai.CurrentHighestScore = 0;
                const auto best = reference.GetHighestAIScore(x, y, slot, sides);
                const eng::Random::State drawn = eng::Random::GetState();
                eng::Random::SetState(cell);
                ASSERT_EQ(ai.GetHighestAIScore(x, y, slot, sides), best);
                // Both now stand at the same state, and the next cell goes on from it, so ties are
                // tried with changing random numbers.
                ASSERT_EQ(eng::Random::GetState(), drawn);
            }
    eng::Random::SetState(before);
}

struct WatchedSeed {
    const char* mode;
    std::uint64_t seed;
};

// Gives failure messages a readable mode and seed; without it the test library would print raw
// bytes.
void PrintTo(const WatchedSeed& watched, std::ostream* out) { *out << watched.mode << " seed " << watched.seed; }

class AISearchAgainstReference : public ::testing::TestWithParam<WatchedSeed> {};

// A seeded watch game played to its end; after every frame that changed the position the
// bitboard search and the reference must agree.
TEST_P(AISearchAgainstReference, EveryPositionOfAWatchGame) {
    eng::HeadlessPlatform platform;
    // Declared after the platform it is given, and therefore destroyed before it.
    eng::Engine engine(platform, CRATELUNE_TEST_ASSETS);
    Options options;
    options.headless = true;
    options.mode = GetParam().mode;
    options.seed = GetParam().seed;
    options.scene = "MainGame";
    ASSERT_TRUE(StartGame(engine, options));
    Position last;
    int compared = 0;
    bool started = false;
    for (long frame = 0; frame < kSimulatedGameFrameCap; ++frame) {
        engine.RunFrame();
        // Looked up afresh in each frame, since the component is gone once the game scene is left.
        InGameAIScript* ai = eng::World::Current().FindComponent<InGameAIScript>();
        if (!ai) {
            if (started) break;  // back on the menu: the game is over
            continue;
        }
        started = true;
        Position now = PositionOf(*ai);
        // Skips frames in which nothing the search depends on has changed. The initial value has
        // no slots at all, so the first real position is always compared.
        if (now == last) continue;
        SCOPED_TRACE("frame " + std::to_string(frame));
        ExpectTheSameDecision(*ai);
        // A failed assertion leaves just the helper, possibly before the generator was put back,
        // so the game must not go on from there.
        if (HasFatalFailure()) return;
        last = std::move(now);
        ++compared;
    }
    EXPECT_TRUE(started);
    // Guards against passing with hardly any position compared.
    EXPECT_GT(compared, 500);  // the game really was played through
}

INSTANTIATE_TEST_SUITE_P(WatchGames, AISearchAgainstReference,
                         ::testing::Values(WatchedSeed{"ClassicAIMode", 7}, WatchedSeed{"ClassicAIMode", 2024},
                                           WatchedSeed{"ClassicAIMode", 31337}, WatchedSeed{"MarathonAIMode", 7},
                                           WatchedSeed{"MarathonAIMode", 99}),
                         [](const ::testing::TestParamInfo<WatchedSeed>& info) {
                             // The mode has to be part of the name, because seed 7 is used in both
                             // modes and test names must be unique.
                             return std::string(info.param.mode) + "_" + std::to_string(info.param.seed);
                         });

// The search on the bitboard plays the recorded games, each on a fresh engine.
class RecordedWatchGames : public ::testing::TestWithParam<RecordedGame> {};

TEST_P(RecordedWatchGames, PlayAsRecorded) {
    const RecordedGame& recorded = GetParam();
    Options options;
    options.headless = true;
    options.mode = recorded.mode;
    // The records hold for base seed 7 combined with their own index; another base would play
    // different games.
    const SimulatedGame game = SimulateGame(options, CRATELUNE_TEST_ASSETS, SimulatedGameSeed(7, recorded.index));
    EXPECT_EQ(game.score, recorded.score);
    EXPECT_EQ(game.shapesPlayed, recorded.shapesPlayed);
    // The length in frames also shows a change in timing that leaves the score and the number of
    // shapes alone.
    EXPECT_EQ(game.frames, recorded.frames);
}

// Joins mode and index, so that games with the same index in different modes keep separate names.
std::string RecordedName(const ::testing::TestParamInfo<RecordedGame>& info) {
    return std::string(info.param.mode) + "_" + std::to_string(info.param.index);
}

INSTANTIATE_TEST_SUITE_P(AIPlayer, RecordedWatchGames,
                         ::testing::ValuesIn(kRecordedWatchGames), RecordedName);

}  // namespace
