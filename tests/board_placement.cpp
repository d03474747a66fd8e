#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/ai/AIPieceDetermineClass.h"
#include "game/board/NextShapeCreatorScript.h"
#include "support/PieceFixture.h"

namespace {

using Cell = std::pair<int, int>;

struct HighlightCase {
    const char* name;
    const char* picture;
    Cell over;
    std::vector<Cell> taken;  // tiles already on the board
    bool valid;
    std::set<Cell> lit;
};
[[maybe_unused]] void PrintTo(const HighlightCase& c, std::ostream* os) { *os << c.name; }

class Highlight : public PieceFixture, public ::testing::WithParamInterface<HighlightCase> {};

TEST_P(Highlight, LightsTheFreeSpacesUnderTheShape) {
    const HighlightCase& c = GetParam();
    for (const auto& [x, y] : c.taken) Lay(x, y);
    PlayableShapeScript* shape = Summon(Picture(c.picture));
    sgs->ActivatePlayableShape(shape);
    sgs->CheckSelectability(At(c.over.first, c.over.second));
    EXPECT_EQ(sgs->IsPlacementValid, c.valid);
    EXPECT_EQ(sgs->CurrentESS.get(), At(c.over.first, c.over.second));
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y) {
            const bool lit = c.lit.contains({x, y});
            EXPECT_EQ(At(x, y)->Selected, lit) << x << "," << y;
            EXPECT_EQ(At(x, y)->Invalid, lit && !c.valid) << x << "," << y;
        }
    EXPECT_FALSE(sgs->ReadyToPlace(false) && !c.valid);

    sgs->ResetSelectabilityTiles();
    EXPECT_FALSE(sgs->IsPlacementValid);
    for (const auto& [x, y] : c.lit) EXPECT_FALSE(At(x, y)->Selected || At(x, y)->Invalid);
}

INSTANTIATE_TEST_SUITE_P(
    Placement, Highlight,
    ::testing::Values(
        // The other cells fall on (6, 5), (5, 6) and (6, 6), off the grid.
        HighlightCase{"SquareOverTopRightCorner", "XX / XX", {5, 5}, {}, false, {{5, 5}}},
        // The pivot is (1, 0): the shape's cell (0, 0) falls on (-1, 0).
        HighlightCase{"WideOverBottomLeftCorner", "XXX / XXX", {0, 0}, {}, false, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        HighlightCase{"FreeSpaces", "XX / XX", {2, 2}, {}, true, {{2, 2}, {3, 2}, {2, 3}, {3, 3}}},
        HighlightCase{"OneTaken", "XX / XX", {2, 2}, {{3, 3}}, false, {{2, 2}, {3, 2}, {2, 3}}},
        // Nothing but the spaces under the shape matters.
        HighlightCase{"TilesAllAround", ".X. / XXX", {2, 1}, {{0, 1}, {1, 2}, {3, 2}, {4, 1}, {2, 0}}, true,
                      {{1, 1}, {2, 1}, {3, 1}, {2, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

class Placement : public PieceFixture {
protected:
    // A shape waiting in `slot` of the next-shape creator.
    PlayableShapeScript* InSlot(int slot, const char* picture) {
        PlayableShapeScript* shape = Summon(Picture(picture));
        Get<NextShapeCreatorScript>()->_PlayableShapeScripts[static_cast<std::size_t>(slot)] = shape;
        return shape;
    }
};

TEST_F(Placement, FitsAnywhereTriesAllFourTurnsFromCellZero) {
    InSlot(1, "XXXX");
    Get<NextShapeCreatorScript>()->_PlayableShapeScripts[2].Reset();
    EXPECT_FALSE(sgs->CheckSelectability(0, 0, 2));  // an empty slot fits nowhere

    // Lying, the bar's fourth cell falls on (6, 0): only standing fits at (3, 0).
    EXPECT_TRUE(sgs->CheckSelectability(3, 0, 1));
    Lay(4, 0);
    Lay(5, 0);
    EXPECT_TRUE(sgs->CheckSelectability(3, 0, 1));
    Lay(3, 2);
    EXPECT_FALSE(sgs->CheckSelectability(3, 0, 1));
    EXPECT_TRUE(sgs->CheckSelectability(0, 0, 1));

    // Every turn of the ell spans two columns, so none fits at (5, 5); with (4, 4) taken, only the
    // turn "XX / .X" (its cell (0, 0) empty) still fits at (4, 4).
    InSlot(0, ".X / XX");
    EXPECT_FALSE(sgs->CheckSelectability(5, 5, 0));
    EXPECT_TRUE(sgs->CheckSelectability(4, 4, 0));
    Lay(4, 4);
    EXPECT_TRUE(sgs->CheckSelectability(4, 4, 0));
    Lay(5, 5);
    EXPECT_FALSE(sgs->CheckSelectability(4, 4, 0));
}

TEST_F(Placement, GridQueriesAreFalseOffTheGrid) {
    Lay(2, 3);
    At(4, 4)->Occupied = true;
    At(4, 4)->Boxed = true;
    struct Case {
        int x, y;
        bool valid, free, loose;
    };
    for (const Case c : {Case{-1, 0, false, false, false}, Case{0, 6, false, false, false}, Case{0, 0, true, true, false},
                         Case{2, 3, true, false, true}, Case{4, 4, true, false, false}}) {
        EXPECT_EQ(sgs->IsTileValid(c.x, c.y), c.valid) << c.x << "," << c.y;
        EXPECT_EQ(sgs->IsTileFree(c.x, c.y), c.free) << c.x << "," << c.y;
        EXPECT_EQ(sgs->IsTileOccupiedAndNotBoxed(c.x, c.y), c.loose) << c.x << "," << c.y;
    }
}

TEST_F(Placement, ComputerLandsCellZeroOnItsSpaceWithoutThePivot) {
    PlayableShapeScript* shape = Summon(Picture("XXX / X.."));
    sgs->ActivatePlayableShape(shape);
    sgs->AIPlaceShape(At(1, 1));
    EXPECT_TRUE(sgs->Busy);
    EXPECT_FALSE(sgs->PlayableShapeSelected);
    for (const Cell& taken : {Cell{1, 1}, Cell{1, 2}, Cell{2, 2}, Cell{3, 2}}) {
        EXPECT_TRUE(At(taken.first, taken.second)->Occupied) << taken.first << "," << taken.second;
        EXPECT_NE(At(taken.first, taken.second)->GetSBSOccupying(), nullptr);
    }
    EXPECT_FALSE(At(0, 1)->Occupied);  // the pivot offset would have put a tile here
    Frames(20);
    EXPECT_FALSE(sgs->Busy);
}

TEST_F(Placement, ComputerMoveFliesThereAndLands) {
    PlayableShapeScript* shape = Summon(Picture("XX"));
    AIPieceDetermineClass move;
    move.XCoord = 4;
    move.YCoord = 0;
    shape->AIMoveToSpot(move, 0.3f);
    EXPECT_TRUE(shape->Busy);
    EXPECT_EQ(sgs->CurrentPSS.get(), shape);
    EXPECT_EQ(shape->GetTrans()->LocalScale, (eng::Vec3{1, 1, 0}));
    EXPECT_FALSE(At(4, 0)->Occupied);
    Frames(20);
    EXPECT_TRUE(At(4, 0)->Occupied);
    EXPECT_TRUE(At(5, 0)->Occupied);
}

TEST_F(Placement, TileShiftOverEmptyBottomRows) {
    EXPECT_EQ(sgs->MoveAllTilesDown(), 6);  // an empty grid

    SingleBoxScript* tile = Lay(2, 3);
    SingleBoxScript* lowest = Lay(4, 2);  // rows 0 and 1 stay empty
    EXPECT_EQ(sgs->MoveAllTilesDown(), 2);
    EXPECT_FALSE(At(2, 3)->Occupied);
    EXPECT_EQ(At(2, 1)->GetSBSOccupying(), tile);
    EXPECT_EQ(At(4, 0)->GetSBSOccupying(), lowest);
    Frames(30);
    EXPECT_NEAR(tile->GetObject()->Position().y, At(2, 1)->GetObject()->Position().y, 1e-5);

    Lay(5, 0);
    EXPECT_EQ(sgs->MoveAllTilesDown(), 0);
    EXPECT_EQ(At(2, 1)->GetSBSOccupying(), tile);
}

}  // namespace
