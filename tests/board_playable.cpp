#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "engine/core/Templates.h"
#include "game/board/PlayableShapeScript.h"
#include "game/board/ShapeRotaterScript.h"
#include "game/board/SlotFit.h"
#include "game/boxes/BoxCheckerScript.h"
#include "game/common/AssetNames.h"
#include "game/setup/Master.h"
#include "support/PieceFixture.h"

namespace {

// Each tile's value follows it through a turn: cell k (column by column) holds value k + 1.
ShapeGrid Numbered(ShapeGrid grid) {
    int next = 1;
    for (int x = 0; x < grid.Width(); ++x)
        for (int y = 0; y < grid.Height(); ++y)
            if (grid.At(x, y)) grid.At(x, y) = next++;
    return grid;
}

ShapeGrid Occupancy(const ShapeGrid& values) {
    ShapeGrid bools(values.Width(), values.Height());
    for (int x = 0; x < values.Width(); ++x)
        for (int y = 0; y < values.Height(); ++y) bools.At(x, y) = values.At(x, y) != 0;
    return bools;
}

void ExpectNear(eng::Vec3 got, eng::Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-5);
    EXPECT_NEAR(got.y, want.y, 1e-5);
    EXPECT_NEAR(got.z, want.z, 1e-5);
}

// Every tile sits at its cell's place, carries its cell's value, and empty cells hold no tile.
void ExpectTilesMatchGrids(const PlayableShapeScript* shape) {
    const ShapeGrid& values = shape->GetValueInts();
    for (int x = 0; x < values.Width(); ++x)
        for (int y = 0; y < values.Height(); ++y) {
            const SingleBoxScript* tile = shape->GetSingleBlockScript(x, y);
            ASSERT_EQ(tile != nullptr, values.At(x, y) != 0) << x << "," << y;
            if (!tile) continue;
            EXPECT_EQ(tile->ValueReference, values.At(x, y)) << x << "," << y;
            ExpectNear(tile->GetObject()->LocalPosition, shape->CellLocalPosition(x, y));
        }
}

using Shapes = PieceFixture;

TEST_F(Shapes, PivotAndTilePlaces) {
    struct Case {
        const char* picture;
        int cx, cy;
    };
    for (const Case c : {Case{"XX / XX", 0, 0}, Case{".X. / XXX", 1, 0}, Case{"XXXX", 1, 0},
                         Case{"X.. / XXX / X..", 1, 1}, Case{"X", 0, 0}}) {
        PlayableShapeScript* shape = Summon(Picture(c.picture));
        EXPECT_EQ(shape->CentralX, c.cx) << c.picture;
        EXPECT_EQ(shape->CentralY, c.cy) << c.picture;
        EXPECT_EQ(shape->NumberOfSquares, Picture(c.picture).SquareCount());
        ExpectTilesMatchGrids(shape);
    }
    PlayableShapeScript* square = Summon(Picture("XX / XX"));
    constexpr float s = 0.6956522f;
    ExpectNear(square->GetSingleBlockScript(0, 0)->GetObject()->LocalPosition, {0, 0, 0});
    ExpectNear(square->GetSingleBlockScript(1, 0)->GetObject()->LocalPosition, {s, 0, 0});
    ExpectNear(square->GetSingleBlockScript(0, 1)->GetObject()->LocalPosition, {0, s, 0});
    ExpectNear(square->GetSingleBlockScript(1, 1)->GetObject()->LocalPosition, {s, s, 0});
}

TEST_F(Shapes, SummonFliesToTheSlotAtSlotSize) {
    auto record = std::make_shared<ShapeValueIntClass>();
    record->SetIntValues(Picture("XX / .X"));
    auto* shape = eng::Templates::Create(AssetNames::Templates::PlayableShapeGO, eng::Vec3{0, 4, 0}, nullptr)
                      ->GetComponent<PlayableShapeScript>();
    shape->SummonPlayableShape(record, sgs, designer, Get<BusyScript>(), scaler, Get<NextShapeCreatorScript>(), 0,
                               {1, 3, 0}, false);
    EXPECT_TRUE(shape->Busy);
    EXPECT_LT(shape->GetTrans()->LocalScale.x, 0.2f);  // it grows out of a speck
    Frames(kSummonFrames);
    EXPECT_FALSE(shape->Busy);
    ExpectNear(shape->GetTrans()->Position(), {1, 3, 0});
    EXPECT_EQ(shape->GetReturningVec(), (eng::Vec3{1, 3, 0}));
    EXPECT_EQ(shape->GetTrans()->LocalScale, (eng::Vec3{0.5f, 0.5f, 0}));
    EXPECT_EQ(shape->_ShapeValueIntClass, record);  // the belt's record travels on with the shape

    PlayableShapeScript* wide = Summon(Picture("XXXXX"));
    const float fit = SlotFit::Scale(Picture("XXXXX"));
    EXPECT_LT(fit, 0.4f);  // the usual large size would cross the panel's sides
    EXPECT_EQ(wide->SizeVec, (eng::Vec3{fit, fit, 0}));
}

struct TurnCase {
    const char* picture;
    bool clockwise;
    const char* turned;
};
[[maybe_unused]] void PrintTo(const TurnCase& c, std::ostream* os) {
    *os << c.picture << (c.clockwise ? " clockwise" : " anticlockwise");
}

class Turns : public PieceFixture, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(Turns, GridValuesAndTilesTurnTogether) {
    const TurnCase& c = GetParam();
    PlayableShapeScript* shape = Summon(Numbered(Picture(c.picture)));
    shape->RotateShape(c.clockwise);
    EXPECT_TRUE(shape->Rotating);
    Frames(10);
    EXPECT_FALSE(shape->Rotating);
    EXPECT_EQ(shape->OccupiedBools, Picture(c.turned));
    EXPECT_EQ(Occupancy(shape->GetValueInts()), Picture(c.turned));
    ExpectTilesMatchGrids(shape);

    PlayableShapeScript* instant = Summon(Numbered(Picture(c.picture)));
    instant->InstantRotateShape(c.clockwise);
    EXPECT_EQ(instant->OccupiedBools, Picture(c.turned));
    ExpectTilesMatchGrids(instant);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Turns,
                         ::testing::Values(TurnCase{".X / XX", true, "X. / XX"}, TurnCase{".X / XX", false, "XX / .X"},
                                           TurnCase{"X.. / XXX", true, "XX / X. / X."},
                                           TurnCase{"X.. / XXX", false, ".X / .X / XX"},
                                           TurnCase{"XXXX", true, "X / X / X / X"}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(Shapes, FourTurnsGiveBackTheStart) {
    const ShapeGrid start = Numbered(Picture("..X / XXX"));
    PlayableShapeScript* shape = Summon(start);
    const SingleBoxScript* corner = shape->GetSingleBlockScript(2, 1);
    for (int i = 0; i < 4; ++i) {
        shape->RotateShape(true);
        shape->RotateShape(true);  // ignored while the first turn runs
        Frames(10);
    }
    EXPECT_EQ(shape->GetValueInts(), start);
    EXPECT_EQ(shape->GetSingleBlockScript(2, 1), corner);
    ExpectTilesMatchGrids(shape);
}

TEST_F(Shapes, BoolRotationsAreTheClockwiseTurns) {
    PlayableShapeScript* shape = Summon(Picture("XX. / .XX"));
    const std::array<ShapeGrid, 4> turns = shape->GetBoolRotations();
    EXPECT_EQ(turns[0], Picture("XX. / .XX"));
    EXPECT_EQ(turns[1], Picture(".X / XX / X."));
    EXPECT_EQ(turns[2], Picture("XX. / .XX"));
    EXPECT_EQ(turns[3], Picture(".X / XX / X."));
    EXPECT_EQ(shape->OccupiedBools, Picture("XX. / .XX"));  // asking turns nothing
}

// A shape under one of its touch areas, in a corner of the screen where nothing else takes touch.
class Drag : public PieceFixture {
protected:
    static constexpr eng::Vec3 kArea{2.3f, 4.4f, 0};

    SpecificShapeRotaterScript* AreaFor(PlayableShapeScript* shape, bool clockwise, eng::Vec3 at = kArea) {
        auto* area = eng::Templates::Create(AssetNames::Templates::SpecificShapeRotaterGO, at, nullptr)
                         ->GetComponent<SpecificShapeRotaterScript>();
        area->SetUp(shape, clockwise);
        return area;
    }
    void PressOn(eng::Vec3 at) {
        platform.PointerToWorld(at);
        platform.Press();
        Frames(1);
    }
    void Release() {
        platform.Release();
        Frames(1);
    }
    void Tap(eng::Vec3 at) {
        PressOn(at);
        Release();
    }
    // Picks the shape up and carries it over the space (x, y).
    void CarryTo(int x, int y) {
        PressOn(kArea);
        Frames(5);
        PointerTo(Grid::SpacePosition(x, y));
        Frames(1);
    }
};

TEST_F(Drag, DragOntoFreeSpacesLands) {
    PlayableShapeScript* shape = Summon(Picture("XX / XX"));
    AreaFor(shape, true);
    CarryTo(2, 2);
    EXPECT_TRUE(sgs->PlayableShapeSelected);
    EXPECT_EQ(sgs->CurrentPSS.get(), shape);
    EXPECT_TRUE(sgs->IsPlacementValid);
    EXPECT_EQ(shape->GetTrans()->LocalScale, (eng::Vec3{1, 1, 0}));
    ExpectNear(shape->GetTrans()->Position(), Grid::SpacePosition(2, 2));
    EXPECT_NEAR(shape->GetSingleBlockScript(0, 0)->TileMaterial->Colour.a, 0.25f, 1e-5);

    Release();
    EXPECT_FALSE(sgs->PlayableShapeSelected);
    for (const auto& [x, y] : {std::pair{2, 2}, {3, 2}, {2, 3}, {3, 3}}) {
        EXPECT_TRUE(At(x, y)->Occupied);
        EXPECT_NE(At(x, y)->GetSBSOccupying(), nullptr);
    }
    Frames(20);
    const SingleBoxScript* tile = At(3, 3)->GetSBSOccupying();
    ExpectNear(tile->GetObject()->Position(), At(3, 3)->GetObject()->Position());
    EXPECT_EQ(tile->GetObject()->Parent(), nullptr);
    EXPECT_NE(World().Find("SingleTileLandPE"), nullptr);
}

// Faded to a quarter, a held tile keeps a full outline so it reads over filled spaces.
TEST_F(Drag, AHeldShapeShowsItsOutlineUntilItIsBack) {
    PlayableShapeScript* shape = Summon(Picture("XX"));
    const SingleBoxScript* tile = shape->GetSingleBlockScript(0, 0);
    EXPECT_FLOAT_EQ(tile->OutlineMaterial->Colour.a, 0.f);
    AreaFor(shape, true);
    CarryTo(1, 1);
    EXPECT_NEAR(tile->TileMaterial->Colour.a, 0.25f, 1e-5);
    EXPECT_FLOAT_EQ(tile->OutlineMaterial->Colour.a, 1.f);
    PointerTo({-2.4f, 3.8f, 0});
    Release();
    Frames(15);
    EXPECT_FLOAT_EQ(tile->OutlineMaterial->Colour.a, 0.f);

    CarryTo(1, 1);
    Release();
    Frames(20);
    EXPECT_FLOAT_EQ(At(1, 1)->GetSBSOccupying()->OutlineMaterial->Colour.a, 0.f);
}

TEST_F(Drag, ReleaseOffTheGridReturnsAndTurns) {
    PlayableShapeScript* shape = Summon(Picture(".X / XX"));
    AreaFor(shape, true);
    PressOn(kArea);
    Frames(5);
    PointerTo({-2.4f, 3.8f, 0});
    Release();
    Frames(15);
    EXPECT_FALSE(shape->Busy);
    EXPECT_FALSE(sgs->PlayableShapeSelected);
    EXPECT_EQ(shape->OccupiedBools, Picture("X. / XX"));
    ExpectNear(shape->GetTrans()->Position(), shape->GetReturningVec());
    EXPECT_EQ(shape->GetTrans()->LocalScale, shape->SizeVec);
    EXPECT_FLOAT_EQ(shape->GetSingleBlockScript(0, 0)->TileMaterial->Colour.a, 1.f);
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y) EXPECT_FALSE(At(x, y)->Occupied);
}

TEST_F(Drag, ReleaseOverAValidPlaceWhileBusyReturnsToo) {
    PlayableShapeScript* shape = Summon(Picture("XXX"));
    AreaFor(shape, false);
    CarryTo(3, 3);
    ASSERT_TRUE(sgs->IsPlacementValid);
    Get<BoxCheckerScript>()->Busy = true;
    Release();
    Frames(15);
    Get<BoxCheckerScript>()->Busy = false;
    EXPECT_FALSE(At(3, 3)->Occupied);
    EXPECT_EQ(shape->OccupiedBools, Picture("X / X / X"));
    EXPECT_FALSE(sgs->PlayableShapeSelected);
    EXPECT_FALSE(At(3, 3)->Selected);
}

TEST_F(Drag, ATapTurnsTheShapeTheAreasWay) {
    PlayableShapeScript* shape = Summon(Picture(".X / XX"));
    AreaFor(shape, false, {-2.3f, 4.4f, 0});
    AreaFor(shape, true, kArea);
    Tap(kArea);
    Frames(15);
    EXPECT_EQ(shape->OccupiedBools, Picture("X. / XX"));
    Tap({-2.3f, 4.4f, 0});
    Frames(15);
    EXPECT_EQ(shape->OccupiedBools, Picture(".X / XX"));
}

TEST_F(Drag, InstantSnappingTurnsAtOnce) {
    scaler->InstantSnapping = true;
    PlayableShapeScript* shape = Summon(Picture(".X / XX"));
    AreaFor(shape, true);
    PressOn(kArea);
    EXPECT_EQ(shape->GetTrans()->LocalScale, (eng::Vec3{1, 1, 0}));
    Release();
    EXPECT_FALSE(shape->Busy);
    EXPECT_EQ(shape->OccupiedBools, Picture("X. / XX"));
    EXPECT_EQ(shape->GetTrans()->Position(), shape->GetReturningVec());
    ExpectTilesMatchGrids(shape);
}

TEST_F(Drag, NothingElseIsPickedUpWhileAShapeIsHeld) {
    PlayableShapeScript* held = Summon(Picture("XX"));
    PlayableShapeScript* other = Summon(Picture("X"), {1, 3, 0});
    AreaFor(held, true);
    SpecificShapeRotaterScript* otherArea = AreaFor(other, true, {-2.3f, 4.4f, 0});
    PressOn(kArea);
    otherArea->OnPointerDown();  // a second finger on the other area
    EXPECT_FALSE(other->Busy);
    EXPECT_EQ(sgs->CurrentPSS.get(), held);
    Release();
}

TEST_F(Drag, NoPickUpOutOfMotionOrThroughASwitchedOffArea) {
    PlayableShapeScript* shape = Summon(Picture("XX"));
    SpecificShapeRotaterScript* area = AreaFor(shape, true);
    area->SetBoxCollider(false);
    Tap(kArea);
    EXPECT_FALSE(sgs->PlayableShapeSelected);
    area->SetBoxCollider(true);
    scaler->GameInMotion = false;
    Tap(kArea);
    EXPECT_FALSE(sgs->PlayableShapeSelected);
}

// Sixteen stand-in blob sprites, so that a look can be told apart whatever the art holds.
class ShapeBlobs : public PieceFixture {
protected:
    ShapeBlobs() {
        for (auto& s : sprites) set.push_back(&s);
        designer->GlobduleBoxSprites = &set;
        Master::Instance->GlobduleMode = true;
    }
    ~ShapeBlobs() override { Master::Instance->GlobduleMode = false; }
    void ExpectMasks(const PlayableShapeScript* shape, std::initializer_list<std::array<int, 3>> cells) {
        for (const auto& [x, y, mask] : cells)
            EXPECT_EQ(shape->GetSingleBlockScript(x, y)->SingleBlockSR->Picture, set[static_cast<std::size_t>(mask)])
                << x << "," << y;
    }
    std::array<eng::Sprite, 16> sprites;
    eng::SpriteSet set;
};

TEST_F(ShapeBlobs, LooksFollowEveryKindOfTurn) {
    PlayableShapeScript* shape = Summon(Picture(".X / XX"));
    ExpectMasks(shape, {{0, 0, 4}, {1, 0, 8 + 1}, {1, 1, 2}});
    shape->RotateShape(true);  // X. / XX
    Frames(10);
    ExpectMasks(shape, {{0, 1, 2}, {0, 0, 8 + 4}, {1, 0, 1}});
    shape->InstantRotateShape(false);  // back to .X / XX
    ExpectMasks(shape, {{0, 0, 4}, {1, 0, 8 + 1}, {1, 1, 2}});
}

}  // namespace
