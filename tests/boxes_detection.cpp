#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/boxes/BigBoxScript.h"
#include "game/boxes/BoxCheckerScript.h"
#include "game/boxes/ChancellorOfTheBoxCheckerScript.h"
#include "game/boxes/ScoreScript.h"
#include "game/common/AssetNames.h"
#include "support/BoxFixture.h"

namespace {

struct Rect {
    int x, y, w, h;
};

class Detection : public BoxFixture {
protected:
    void Fill(const Rect& r) {
        for (int i = 0; i < r.w; ++i)
            for (int j = 0; j < r.h; ++j)
                if (!At(r.x + i, r.y + j)->Occupied) Lay(r.x + i, r.y + j);
    }
    // The scan alone, without growth.
    void Scan() {
        checker->CheckAllBoxes();
        ASSERT_TRUE(RunWhile([this] { return checker->Busy; }));
    }
    // The whole sequence that runs after a landing.
    void CheckSequence() {
        auto* chancellor = Get<ChancellorOfTheBoxCheckerScript>();
        chancellor->CheckAllBoxRelatedThings(true);
        ASSERT_TRUE(RunWhile([chancellor] { return chancellor->Busy; }));
    }
    BigBoxScript* OnlyBox() {
        EXPECT_EQ(checker->BigBoxList.size(), 1u);
        return checker->BigBoxList.empty() ? nullptr : checker->BigBoxList.front().get();
    }
    int BoxedCount() {
        int n = 0;
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 6; ++y) n += At(x, y)->Boxed;
        return n;
    }
};

TEST(BoxAnchors, FollowCornersEdgesThenInterior) {
    const std::vector<std::pair<Vec2Int, std::vector<Vec2Int>>> table{
        {{6, 6}, {{0, 0}}},
        {{5, 5}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
        {{4, 4}, {{0, 0}, {0, 2}, {2, 2}, {2, 0}, {0, 1}, {1, 2}, {2, 1}, {1, 0}, {1, 1}}},
        {{3, 6}, {{0, 0}, {3, 0}, {1, 0}, {2, 0}}},
        {{6, 3}, {{0, 0}, {0, 3}, {0, 1}, {0, 2}}},
        {{3, 3},
         {{0, 0}, {0, 3}, {3, 3}, {3, 0}, {0, 1}, {0, 2}, {1, 3}, {2, 3}, {3, 1}, {3, 2}, {1, 0}, {2, 0}, {1, 1}, {1, 2},
          {2, 1}, {2, 2}}}};
    for (const auto& [size, anchors] : table)
        EXPECT_EQ(BoxCheckerScript::AnchorsInOrder(size.x, size.y), anchors) << size.x << "X" << size.y;
}

struct ScanCase {
    const char* name;
    std::vector<Rect> filled;
    Vec2Int anchor;
};
[[maybe_unused]] void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }

class Scanning : public Detection, public ::testing::WithParamInterface<ScanCase> {};

// The first rectangle found in the fixed order decides the anchor; the box is always born 3 × 3.
TEST_P(Scanning, FormsOneThreeByThreeBoxAtTheFirstRectangleFound) {
    int tiles = 0;
    for (const Rect& r : GetParam().filled) Fill(r);
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y) tiles += At(x, y)->Occupied;
    Scan();
    BigBoxScript* box = OnlyBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetCoordVec2(), GetParam().anchor);
    EXPECT_EQ(box->GetBigBoxName(), "3X3Standard");
    EXPECT_EQ(box->GetBigBoxTextClass().GetBoxScore(), 9);  // nine tiles worth 1
    EXPECT_FALSE(checker->MakingBigBox);
    const Vec2Int a = GetParam().anchor;
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y) {
            const bool inBox = x >= a.x && x < a.x + 3 && y >= a.y && y < a.y + 3;
            EXPECT_EQ(At(x, y)->Boxed, inBox) << x << "," << y;
            EXPECT_EQ(At(x, y)->HoldsBigBox, x == a.x && y == a.y) << x << "," << y;
            if (inBox) {
                EXPECT_FALSE(At(x, y)->GetSBSOccupying()) << x << "," << y;
            }
        }
    EXPECT_EQ(At(a.x, a.y)->BigBoxScriptOccupying.get(), box);
    EXPECT_EQ(BoxedCount(), 9);
    EXPECT_EQ(tiles - 9, [&] {
        int loose = 0;
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 6; ++y) loose += At(x, y)->GetSBSOccupying() != nullptr;
        return loose;
    }());
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, Scanning,
    ::testing::Values(ScanCase{"FullBoard", {{0, 0, 6, 6}}, {0, 0}},
                      // Only one box at a time: the area at (3, 3) stays tiles.
                      ScanCase{"TwoSeparateAreas", {{0, 0, 3, 3}, {3, 3, 3, 3}}, {0, 0}},
                      // The 4 × 4 is tried before the 3 × 3 at (3, 3) inside it.
                      ScanCase{"FourByFourAtTwoTwo", {{2, 2, 4, 4}}, {2, 2}},
                      // The 3 × 6 column is tried before the 3 × 3 at (3, 3) inside it.
                      ScanCase{"ThreeBySixAtXThree", {{3, 0, 3, 6}}, {3, 0}},
                      ScanCase{"FiveByFiveAtOneOne", {{1, 1, 5, 5}}, {1, 1}},
                      ScanCase{"ThreeByThreeInTheMiddle", {{1, 2, 3, 3}}, {1, 2}},
                      ScanCase{"SixByThreeAlongTheTop", {{0, 3, 6, 3}}, {0, 3}},
                      ScanCase{"ThreeByThreeInTheTopRightCorner", {{3, 3, 3, 3}}, {3, 3}},
                      ScanCase{"ThreeByThreeOnTheRightEdge", {{3, 1, 3, 3}}, {3, 1}},
                      // Two overlapping 3 × 3 along the bottom: the edge is tried from the left.
                      ScanCase{"FourByThreeOnTheBottomEdge", {{1, 0, 4, 3}}, {1, 0}},
                      // A 5 × 5 corner beats the 4 × 4 and 3 × 3 corners that it holds.
                      ScanCase{"FiveByFiveInTheTopLeftCorner", {{0, 1, 5, 5}}, {0, 1}},
                      // An L: its 3 × 6 column is tried before its 6 × 3 row.
                      ScanCase{"AnLOfTwoThreeByThrees", {{0, 3, 6, 3}, {0, 0, 3, 3}}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Detection, NoBoxWithoutAFullRectangleOfLooseTiles) {
    FillBoardExcept({{0, 0}, {3, 0}, {0, 3}, {3, 3}, {1, 1}, {4, 4}, {2, 4}, {4, 2}, {1, 4}, {4, 1}});
    Scan();
    EXPECT_TRUE(checker->BigBoxList.empty());
    EXPECT_EQ(BoxedCount(), 0);
}

TEST_F(Detection, BoxedCellsNeverCountTowardsANewBox) {
    // The cells of a box taken off without scoring keep their flags for their owner.
    FormBox(0, 0, 3, 3);
    sgs->RemoveBoxFromEmptySpaceWithoutScoring(0, 0);
    Fill({0, 3, 3, 3});  // would be a 3 × 6 with the boxed cells
    Scan();
    ASSERT_EQ(checker->BigBoxList.size(), 1u);
    EXPECT_EQ(checker->BigBoxList.front()->GetCoordVec2(), (Vec2Int{0, 3}));
}

TEST_F(Detection, ASeparateAreaWaitsUntilTheBoxIsSmashed) {
    Fill({0, 0, 3, 3});
    Fill({3, 3, 3, 3});
    CheckSequence();
    BigBoxScript* first = OnlyBox();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetCoordVec2(), (Vec2Int{0, 0}));
    EXPECT_EQ(first->Width * first->Height, 9);

    first->BeginDestroyingSelf();
    eng::Ref<BigBoxScript> gone = first;
    ASSERT_TRUE(RunWhile([&gone] { return static_cast<bool>(gone); }));
    EXPECT_TRUE(checker->BigBoxList.empty());
    CheckSequence();
    BigBoxScript* second = OnlyBox();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetCoordVec2(), (Vec2Int{3, 3}));
}

TEST_F(Detection, AFullBoardEndsTheSequenceAsOneDiamondBox) {
    Fill({0, 0, 6, 6});
    CheckSequence();
    BigBoxScript* box = OnlyBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetCoordVec2(), (Vec2Int{0, 0}));
    EXPECT_EQ(box->Width, 6);
    EXPECT_EQ(box->Height, 6);
    EXPECT_EQ(box->GetBigBoxTextClass().GetBoxScore(), 36 * 5);
    EXPECT_EQ(BoxedCount(), 36);
}

TEST_F(Detection, ASecondStartWhileTheSequenceRunsIsDropped) {
    Fill({0, 0, 3, 3});
    auto* chancellor = Get<ChancellorOfTheBoxCheckerScript>();
    chancellor->CheckAllBoxRelatedThings(true);
    ASSERT_TRUE(chancellor->Busy);
    const auto routines = World().RunningRoutineCount();
    chancellor->CheckAllBoxRelatedThings(true);
    EXPECT_EQ(World().RunningRoutineCount(), routines);
    ASSERT_TRUE(RunWhile([chancellor] { return chancellor->Busy; }));
    EXPECT_EQ(checker->BigBoxList.size(), 1u);
}

TEST_F(Detection, BoxesCannotBeTouchedWhileAShapeIsHeld) {
    BigBoxScript* box = FormBox(0, 0, 3, 3);
    PlayableShapeScript* shape = Summon(Picture("X"));
    sgs->ActivatePlayableShape(shape);
    EXPECT_FALSE(box->BigBoxCollider->Enabled);
    Frames(3);
    EXPECT_FALSE(box->BigBoxCollider->Enabled);
    sgs->PlayableShapeSelected = false;
    Frames(1);
    EXPECT_TRUE(box->BigBoxCollider->Enabled);
}

TEST_F(Detection, OnlyTheAnchorOfAThreeByThreeBoxHoldsIt) {
    FormBox(1, 1, 3, 3);
    EXPECT_TRUE(sgs->IsTileHolding3X3Box(1, 1));
    EXPECT_FALSE(sgs->IsTileHolding3X3Box(2, 2));
    EXPECT_FALSE(sgs->IsTileHolding3X3Box(0, 0));
    EXPECT_FALSE(sgs->IsTileHolding3X3Box(-1, 7));
    FormBox(0, 4, 4, 2);
    EXPECT_FALSE(sgs->IsTileHolding3X3Box(0, 4));
}

TEST_F(Detection, RemovingABoxWithoutScoringLeavesTheCellFlags) {
    BigBoxScript* box = FormBox(1, 1, 3, 3);
    eng::Ref<BigBoxScript> ref = box;
    sgs->RemoveBoxFromEmptySpaceWithoutScoring(1, 1);
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(checker->BigBoxList.empty());
    EXPECT_FALSE(At(1, 1)->HoldsBigBox);
    EXPECT_TRUE(At(1, 1)->Occupied && At(1, 1)->Boxed);
    EXPECT_EQ(World().FindComponent<ScoreScript>()->ActualScore, 0);
}

TEST_F(Detection, BurningClearsTilesAndSmashesTheBoxFromItsAnchor) {
    BigBoxScript* box = FormBox(0, 0, 3, 3);
    Lay(4, 4);
    EXPECT_TRUE(At(0, 0)->BurnClearSpace(AssetNames::Templates::BoxBurnPE));
    EXPECT_TRUE(box->DestroyingSelf);
    EXPECT_FALSE(At(1, 1)->BurnClearSpace(AssetNames::Templates::BoxBurnPE));
    EXPECT_TRUE(At(4, 4)->BurnClearSpace(AssetNames::Templates::BoxBurnPE));
    EXPECT_FALSE(At(5, 5)->BurnClearSpace(AssetNames::Templates::BoxBurnPE));
    for (auto [x, y] : {std::pair{0, 0}, {1, 1}, {4, 4}, {5, 5}})
        EXPECT_FALSE(At(x, y)->Occupied || At(x, y)->Boxed || At(x, y)->HoldsBigBox) << x << "," << y;
}

TEST_F(Detection, ClearingTheBoardBurnsEverySpace) {
    FormBox(2, 2, 3, 3);
    Lay(0, 0);
    Lay(5, 5);
    sgs->ClearAllSpaces();
    EXPECT_TRUE(sgs->BurnClearing);
    ASSERT_TRUE(RunWhile([this] { return sgs->BurnClearing; }));
    ASSERT_TRUE(RunWhile([this] { return !checker->BigBoxList.empty(); }));
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y) EXPECT_FALSE(At(x, y)->Occupied || At(x, y)->Boxed) << x << "," << y;
}

}  // namespace
