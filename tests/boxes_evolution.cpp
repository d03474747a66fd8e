#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/board/EmptySpaceScript.h"
#include "support/BoxFixture.h"

namespace {

using Cell = std::pair<int, int>;

class Evolution : public BoxFixture {
protected:
    Evolution() { evolution = Get<BoxEvolutionScript>(); }

    void LayAll(const std::vector<Cell>& cells, int value = 1) {
        for (const auto& [x, y] : cells) Lay(x, y, value);
    }
    void Pass() {
        evolution->CheckBoxEvolution();
        ASSERT_TRUE(RunWhile([this] { return evolution->Busy; }));
    }
    void ExpectBox(const BigBoxScript* box, Cell anchor, int w, int h) {
        EXPECT_EQ(box->Width, w);
        EXPECT_EQ(box->Height, h);
        EXPECT_EQ((Cell{box->ESSCoordVec2.x, box->ESSCoordVec2.y}), anchor);
        EXPECT_EQ(box->GetBigBoxName(), BoxEvolutionScript::BoxName(w, h));
        // Only the bottom-left space refers to the box; every covered space is boxed and tile-free.
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 6; ++y) {
                const bool inside = x >= anchor.first && x < anchor.first + w && y >= anchor.second &&
                                    y < anchor.second + h;
                const bool isAnchor = Cell{x, y} == anchor;
                EXPECT_EQ(At(x, y)->HoldsBigBox, isAnchor) << x << "," << y;
                EXPECT_EQ(At(x, y)->BigBoxScriptOccupying.get() == box, isAnchor) << x << "," << y;
                if (inside) {
                    EXPECT_TRUE(At(x, y)->Boxed && At(x, y)->Occupied) << x << "," << y;
                    EXPECT_EQ(At(x, y)->GetSBSOccupying(), nullptr) << x << "," << y;
                }
            }
    }

    BoxEvolutionScript* evolution = nullptr;
};

TEST(BoxNames, WidthThenHeight) {
    EXPECT_EQ(BoxEvolutionScript::BoxName(3, 3), "3X3Standard");
    EXPECT_EQ(BoxEvolutionScript::BoxName(4, 3), "4X3Standard");
    EXPECT_EQ(BoxEvolutionScript::BoxName(3, 6), "3X6Standard");
}

// Seven 5s, a 10 and a x2: 45 x 1 x 2. A column of three 5s: 60 x 1 x 2. A row of four 5s
// makes it steel: 80 x 2 x 2.
TEST_F(Evolution, ValueAddsEachStripAndFollowsTheTier) {
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) Lay(x, y, x == 1 && y == 1 ? 11 : x == 2 && y == 2 ? 6 : 5);
    BigBoxScript* box = BoxFromTiles(0, 0, 3, 3);
    EXPECT_EQ(box->GetBigBoxTextClass().GetBoxScore(), 90);

    LayAll({{3, 0}, {3, 1}, {3, 2}}, 5);
    Pass();
    ExpectBox(box, {0, 0}, 4, 3);
    EXPECT_EQ(box->GetBigBoxTextClass().GetBoxScore(), 120);

    LayAll({{0, 3}, {1, 3}, {2, 3}, {3, 3}}, 5);
    Pass();
    ExpectBox(box, {0, 0}, 4, 4);
    EXPECT_EQ(box->GetBigBoxTextClass().GetBoxScore(), 320);
}

struct StepCase {
    const char* name;
    Cell anchor;
    int w, h;
    std::vector<Cell> tiles;
    bool grows;
    Cell newAnchor;
    int newW, newH;
};
[[maybe_unused]] void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class GrowthStep : public Evolution, public ::testing::WithParamInterface<StepCase> {};

TEST_P(GrowthStep, TakesInTheFirstFullSideOfItsOrder) {
    const StepCase& c = GetParam();
    BigBoxScript* box = FormBox(c.anchor.first, c.anchor.second, c.w, c.h);
    LayAll(c.tiles);
    EXPECT_EQ(evolution->CheckUniversal(box), c.grows);
    ExpectBox(box, c.newAnchor, c.newW, c.newH);
    // The strip just taken in is what the upgrade was given.
    EXPECT_EQ(evolution->_ListSingleBoxDataClasses.size(),
              c.grows ? static_cast<std::size_t>(c.newW * c.newH - c.w * c.h) : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Evolution, GrowthStep,
    ::testing::Values(
        StepCase{"RightColumn", {0, 0}, 3, 3, {{3, 0}, {3, 1}, {3, 2}}, true, {0, 0}, 4, 3},
        StepCase{"LeftBeforeRight", {1, 1}, 3, 3, {{0, 1}, {0, 2}, {0, 3}, {4, 1}, {4, 2}, {4, 3}}, true, {0, 1}, 4, 3},
        // Wider than high: top and bottom come before the sides.
        StepCase{"WideGrowsUpFirst", {0, 0}, 4, 3, {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 0}, {4, 1}, {4, 2}}, true,
                 {0, 0}, 4, 4},
        StepCase{"WideTakesBottomBeforeSides", {1, 1}, 4, 3, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}, {0, 2}, {0, 3}},
                 true, {1, 0}, 4, 4},
        StepCase{"TallGrowsSidewaysFirst", {0, 0}, 3, 4, {{0, 4}, {1, 4}, {2, 4}, {3, 0}, {3, 1}, {3, 2}, {3, 3}}, true,
                 {0, 0}, 4, 4},
        StepCase{"AtTheTopEdgeGrowsDown", {0, 3}, 3, 3, {{0, 2}, {1, 2}, {2, 2}}, true, {0, 2}, 3, 4},
        StepCase{"StripMissingOneCell", {0, 0}, 3, 3, {{3, 0}, {3, 2}, {0, 3}, {1, 3}}, false, {0, 0}, 3, 3},
        // Tiles beside a corner do not make a side.
        StepCase{"DiagonalOnly", {1, 1}, 3, 3, {{0, 0}, {4, 4}, {0, 4}, {4, 0}}, false, {1, 1}, 3, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Evolution, AFullBoardGrowsNearSquareToDiamondInOnePass) {
    FillBoardExcept({});
    BigBoxScript* box = BoxFromTiles(0, 0, 3, 3);
    evolution->CheckBoxEvolution();
    std::vector<Cell> sizes{{3, 3}};
    for (int f = 0; f < kSettleFrames && evolution->Busy; ++f) {
        Frames(1);
        if (sizes.back() != Cell{box->Width, box->Height}) sizes.emplace_back(box->Width, box->Height);
    }
    ASSERT_FALSE(evolution->Busy);
    EXPECT_EQ(sizes, (std::vector<Cell>{{3, 3}, {4, 3}, {4, 4}, {5, 4}, {5, 5}, {6, 5}, {6, 6}}));
    ExpectBox(box, {0, 0}, 6, 6);
    EXPECT_EQ(box->GetBoxMultiplier(), 5);
    // 36 tiles worth 1, diamond.
    EXPECT_EQ(box->GetBigBoxTextClass().GetBoxScore(), 180);
}

TEST_F(Evolution, APassWithNothingToTakeEndsAtOnce) {
    FormBox(0, 0, 3, 3);
    evolution->CheckBoxEvolution();
    EXPECT_FALSE(evolution->Busy);
    evolution->CheckBoxEvolution();  // and with no box at all
    EXPECT_FALSE(evolution->Busy);
}

struct QuicknessCase {
    const char* name;
    std::vector<Cell> tiles;
    bool quick;
};
[[maybe_unused]] void PrintTo(const QuicknessCase& c, std::ostream* os) { *os << c.name; }

class Quickness : public Evolution, public ::testing::WithParamInterface<QuicknessCase> {};

// For a 3x3 box at (1, 1).
TEST_P(Quickness, AnyFullSideCounts) {
    LayAll(GetParam().tiles);
    EXPECT_EQ(evolution->CheckForQuickness(3, 3, 1, 1), GetParam().quick);
}

INSTANTIATE_TEST_SUITE_P(Evolution, Quickness,
                         ::testing::Values(QuicknessCase{"Nothing", {}, false},
                                           QuicknessCase{"Left", {{0, 1}, {0, 2}, {0, 3}}, true},
                                           QuicknessCase{"Right", {{4, 1}, {4, 2}, {4, 3}}, true},
                                           QuicknessCase{"Top", {{1, 4}, {2, 4}, {3, 4}}, true},
                                           QuicknessCase{"Bottom", {{1, 0}, {2, 0}, {3, 0}}, true},
                                           QuicknessCase{"ShortStrip", {{4, 1}, {4, 2}, {1, 4}, {2, 4}}, false},
                                           QuicknessCase{"ShiftedStrip", {{4, 2}, {4, 3}, {4, 4}}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Evolution, QuicknessNeverLooksPastTheEdge) {
    FillBoardExcept({});
    // A 6x6 box covers the grid: every strip is off it.
    EXPECT_FALSE(evolution->CheckForQuickness(6, 6, 0, 0));
    EXPECT_TRUE(evolution->CheckForQuickness(6, 5, 0, 0));
}

}  // namespace
