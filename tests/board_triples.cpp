#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/board/ConveyorBeltScript.h"
#include "game/board/NextShapeCreatorScript.h"
#include "game/board/PlayableShapeScript.h"
#include "game/board/PlayableShapeTriplerScript.h"
#include "game/board/ShapeGrid.h"
#include "game/board/ShapeValueIntClass.h"
#include "game/board/SingleBoxScript.h"
#include "game/progression/SkillScalerScript.h"
#include "game/setup/BusyScript.h"
#include "game/setup/UIKeeperScript.h"
#include "support/GameFixture.h"

// Readable failures: the columns of a grid, bottom cell first.
static void PrintTo(const ShapeGrid& grid, std::ostream* out) {
    for (int x = 0; x < grid.Width(); ++x) {
        *out << (x ? " | " : "");
        for (int y = 0; y < grid.Height(); ++y) *out << (y ? "," : "") << grid.At(x, y);
    }
}

namespace {

constexpr int kFramesPerSecond = 60;

ShapeGrid Cells(std::initializer_list<std::initializer_list<int>> columns) {
    const int w = static_cast<int>(columns.size()), h = static_cast<int>(columns.begin()->size());
    ShapeGrid grid(w, h);
    int x = 0;
    for (const auto& column : columns) {
        int y = 0;
        for (int v : column) grid.At(x, y++) = v;
        ++x;
    }
    return grid;
}

struct CellCase {
    const char* name;
    const char* mode;
    int v0, v1, v2;
    int merged;
};
[[maybe_unused]] void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

class TripleCell : public ::testing::TestWithParam<CellCase> {};

TEST_P(TripleCell, ThreeTilesMakeOneValue) {
    const CellCase& c = GetParam();
    const ShapeGrid a = Cells({{c.v0}}), b = Cells({{c.v1}}), d = Cells({{c.v2}});
    PlayableShapeTriplerScript tripler;
    EXPECT_EQ(tripler.TripleValues(c.mode, Cells({{1}}), {&a, &b, &d}).At(0, 0), c.merged);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, TripleCell,
    ::testing::Values(CellCase{"ClassicOnes", "Classic", 1, 1, 1, 3}, CellCase{"ClassicTwosMakeTimesTwo", "Classic", 2, 2, 2, 6},
                      CellCase{"ClassicTenCapsAtTimesFive", "Classic", 3, 3, 4, 9},
                      CellCase{"ClassicFivesCap", "Classic", 5, 5, 5, 9},
                      CellCase{"ClassicTenPointsCountsSix", "Classic", 11, 1, 0, 7},
                      CellCase{"MarathonAddsPlainly", "Marathon", 1, 2, 3, 6},
                      CellCase{"MarathonCapsAtTheTopTile", "Marathon", 30, 20, 20, 61},
                      CellCase{"PracticeTilesGrow", "Practice", 1, 1, 1, 3},
                      CellCase{"TutorialTilesGrow", "Tutorial00", 1, 1, 1, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TripleValues, KeepOnlyTheBestMultiplierInClassic) {
    // Cells in order (0,0), (1,0), (2,0) reach 9, 9 and 7.
    const ShapeGrid middle = Cells({{3}, {3}, {1}});
    const ShapeGrid outer = Cells({{3}, {3}, {3}});
    PlayableShapeTriplerScript tripler;
    const ShapeGrid merged = tripler.TripleValues("Classic", Cells({{1}, {1}, {1}}), {&outer, &middle, &outer});
    EXPECT_EQ(merged, Cells({{9}, {14}, {12}}));
}

TEST(TripleValues, EmptyCellsOfTheMiddleShapeStayEmpty) {
    const ShapeGrid values = Cells({{2, 0}, {2, 2}});
    PlayableShapeTriplerScript tripler;
    EXPECT_EQ(tripler.TripleValues("Marathon", Cells({{1, 0}, {1, 1}}), {&values, &values, &values}),
              Cells({{6, 0}, {6, 6}}));
}

TEST(TripleValues, BoolSetsMatchOnlyWithSameSizeAndCells) {
    EXPECT_TRUE(PlayableShapeTriplerScript::CheckTwoBoolSets(Cells({{1, 0}, {1, 1}}), Cells({{1, 0}, {1, 1}})));
    EXPECT_FALSE(PlayableShapeTriplerScript::CheckTwoBoolSets(Cells({{1, 0}, {1, 1}}), Cells({{1, 1}, {0, 1}})));
    EXPECT_FALSE(PlayableShapeTriplerScript::CheckTwoBoolSets(Cells({{1, 1}}), Cells({{1}, {1}})));
}

// A running Classic game whose three slots are given hand-made shapes.
class Triples : public GameFixture {
protected:
    static constexpr int kThreePiece = 20;  // .X / XX

    explicit Triples(const char* mode = "Classic") : GameFixture(mode) {
        creator = Get<NextShapeCreatorScript>();
        tripler = Get<PlayableShapeTriplerScript>();
        skill = Get<SkillScalerScript>();
        for (int f = 0; f < 20 * kFramesPerSecond && !(skill->GameInMotion && !tripler->Busy); ++f) Frames(1);
    }

    // .X / XX with values 1, 2 and 3 in the cells (0,0), (1,0), (1,1).
    static ShapeGrid MiddleValues() { return Cells({{1, 0}, {2, 3}}); }

    ConveyorBeltScript* Belt() { return Get<UIKeeperScript>()->_ConveyorBeltScript.get(); }
    PlayableShapeScript* Slot(int i) { return creator->_PlayableShapeScripts[static_cast<std::size_t>(i)].get(); }

    // Puts the shapes in the slots and lets them fly in; the last arrival runs the check.
    void Offer(const std::array<ShapeGrid, 3>& grids, std::array<int, 3> references) {
        for (int slot = 0; slot < 3; ++slot)
            if (PlayableShapeScript* old = Slot(slot)) eng::Destroy(old->GetObject());
        Frames(1);
        for (int slot = 0; slot < 3; ++slot) {
            auto record = std::make_shared<ShapeValueIntClass>();
            record->SetIntValues(grids[static_cast<std::size_t>(slot)]);
            record->SetShapeReference(references[static_cast<std::size_t>(slot)]);
            creator->PutShapeInSlot(slot, record, {0, 0, 0});
        }
        for (int f = 0; f < kFramesPerSecond && (Slot(0)->Busy || Slot(1)->Busy || Slot(2)->Busy); ++f) Frames(1);
    }
    void OfferSameShapeTurned() {
        const ShapeGrid middle = MiddleValues();
        Offer({QuarterTurned(middle, false), middle, QuarterTurned(QuarterTurned(middle, true), true)},
              {kThreePiece, kThreePiece, kThreePiece});
    }
    void UntilMerged() {
        for (int f = 0; f < 5 * kFramesPerSecond && tripler->Busy; ++f) Frames(1);
        ASSERT_FALSE(tripler->Busy);
    }

    NextShapeCreatorScript* creator = nullptr;
    PlayableShapeTriplerScript* tripler = nullptr;
    SkillScalerScript* skill = nullptr;
};

TEST_F(Triples, ThreeTurnedCopiesMergeIntoTheMiddleShape) {
    OfferSameShapeTurned();
    ASSERT_TRUE(tripler->Busy);
    const eng::Ref<PlayableShapeScript> left = Slot(0), middle = Slot(1), right = Slot(2);
    std::vector<eng::Ref<SingleBoxScript>> outerTiles;
    for (PlayableShapeScript* outer : {left.get(), right.get()})
        for (int x = 0; x < 2; ++x)
            for (int y = 0; y < 2; ++y)
                if (SingleBoxScript* tile = outer->GetSingleBlockScript(x, y)) outerTiles.emplace_back(tile);
    const int boxes = Belt()->BoxCount();

    UntilMerged();
    ASSERT_TRUE(middle);
    EXPECT_EQ(middle->OccupiedBools, Cells({{1, 0}, {1, 1}})) << "the merged shape lies as the middle one did";
    // 3 × (1, 2, 3) is 3, ×2 and ×5: the ×5 stays and the ×2 becomes 10 points.
    const ShapeGrid merged = Cells({{3, 0}, {11, 9}});
    EXPECT_EQ(middle->GetValueInts(), merged);
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {1, 1}})
        EXPECT_EQ(middle->GetSingleBlockScript(x, y)->ValueReference, merged.At(x, y)) << x << "," << y;
    EXPECT_TRUE(middle->GetUpgradedBool());
    EXPECT_FALSE(middle->Busy);

    for (const auto& tile : outerTiles) EXPECT_FALSE(tile) << "the outer tiles went into the middle ones";
    EXPECT_FALSE(left);
    EXPECT_FALSE(right);
    ASSERT_NE(Slot(0), nullptr);
    ASSERT_NE(Slot(2), nullptr);
    EXPECT_FALSE(Slot(0)->Busy) << "the merge ends once the new shapes have arrived";
    EXPECT_FALSE(Slot(2)->Busy);
    EXPECT_EQ(Belt()->BoxCount(), boxes - 2);
}

TEST_F(Triples, TheBoardIsBusyWhileTheShapesMerge) {
    OfferSameShapeTurned();
    ASSERT_TRUE(tripler->Busy);
    Frames(2);
    EXPECT_TRUE(Get<BusyScript>()->BUSY);
    EXPECT_TRUE(Slot(1)->Busy) << "the middle shape cannot be picked up";
    UntilMerged();
    Frames(1);
    EXPECT_FALSE(Get<BusyScript>()->BUSY);
}

TEST_F(Triples, TileMergesStartATenthOfASecondApart) {
    OfferSameShapeTurned();
    PlayableShapeScript* middle = Slot(1);
    const std::array<std::pair<int, int>, 3> cells{{{0, 0}, {1, 0}, {1, 1}}};
    std::array<int, 3> changedAt{-1, -1, -1};
    for (int f = 0; f < 2 * kFramesPerSecond && tripler->Busy; ++f) {
        Frames(1);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const int original = MiddleValues().At(cells[i].first, cells[i].second);
            if (changedAt[i] < 0 && middle->GetSingleBlockScript(cells[i].first, cells[i].second)->ValueReference != original)
                changedAt[i] = f;
        }
    }
    ASSERT_GE(changedAt[0], 0);
    EXPECT_NEAR(changedAt[1] - changedAt[0], kFramesPerSecond / 10, 1);
    EXPECT_NEAR(changedAt[2] - changedAt[1], kFramesPerSecond / 10, 1);
}

TEST_F(Triples, OnlyThreeFreshEqualCatalogueShapesMerge) {
    const ShapeGrid bar = Cells({{1}, {1}});
    Offer({bar, bar, Cells({{1}, {1}})}, {10, 10, 21});
    EXPECT_FALSE(tripler->Busy) << "different shapes";
    const ShapeGrid single = Cells({{5}});
    Offer({single, single, single}, {0, 0, 0});
    EXPECT_FALSE(tripler->Busy) << "single tiles never merge";
}

TEST_F(Triples, AMergedShapeDoesNotMergeAgain) {
    OfferSameShapeTurned();
    UntilMerged();
    const eng::Ref<PlayableShapeScript> merged = Slot(1);
    const ShapeGrid middle = MiddleValues();
    for (int slot : {0, 2}) {
        eng::Destroy(Slot(slot)->GetObject());
        auto record = std::make_shared<ShapeValueIntClass>();
        record->SetIntValues(middle);
        record->SetShapeReference(kThreePiece);
        Frames(1);
        creator->PutShapeInSlot(slot, record, {0, 0, 0});
    }
    Frames(kFramesPerSecond);
    EXPECT_FALSE(tripler->Busy);
    EXPECT_EQ(Slot(1), merged.get());
}

TEST_F(Triples, AllowTripleTripleLeavesTheMergedShapeFreeToMergeAgain) {
    skill->AllowTripleTriple = true;
    OfferSameShapeTurned();
    UntilMerged();
    ASSERT_NE(Slot(1), nullptr);
    EXPECT_FALSE(Slot(1)->GetUpgradedBool());
}

TEST_F(Triples, AnEmptyBeltEndsTheMergeOnceTheMiddleShapeIsFree) {
    skill->SetNumberOfBoxes = true;  // an empty belt then leaves the slots empty for good
    while (Belt()->BoxCount() > 0) Belt()->BreakOpenMostLeftBox();
    Frames(kFramesPerSecond);
    ASSERT_EQ(Belt()->BoxCount(), 0);
    OfferSameShapeTurned();
    UntilMerged();
    EXPECT_EQ(Slot(0), nullptr);
    EXPECT_EQ(Slot(2), nullptr);
    ASSERT_NE(Slot(1), nullptr);
    EXPECT_FALSE(Slot(1)->Busy);
}

class MarathonTriples : public Triples {
protected:
    MarathonTriples() : Triples("Marathon") {}
};

TEST_F(MarathonTriples, ValuesAddUpWithoutAMultiplierLimit) {
    const ShapeGrid bar = Cells({{20}, {30}});
    Offer({Cells({{20}, {20}}), bar, Cells({{20}, {20}})}, {10, 10, 10});
    UntilMerged();
    ASSERT_NE(Slot(1), nullptr);
    EXPECT_EQ(Slot(1)->GetValueInts(), Cells({{60}, {61}}));
}

}  // namespace
