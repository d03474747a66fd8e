#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>

#include "engine/assets/AssetStore.h"
#include "game/board/SingleBoxDesignerClass.h"
#include "game/board/SingleBoxScript.h"
#include "game/common/AssetNames.h"
#include "game/common/SortingOrders.h"
#include "game/setup/Master.h"
#include "support/PieceFixture.h"

namespace {

using eng::Color;

void ExpectColour(Color got, Color want) {
    EXPECT_NEAR(got.r, want.r, 1e-4);
    EXPECT_NEAR(got.g, want.g, 1e-4);
    EXPECT_NEAR(got.b, want.b, 1e-4);
    EXPECT_NEAR(got.a, want.a, 1e-4);
}

void ExpectRecord(const std::optional<SingleBoxDataClass>& got, std::optional<SingleBoxDataClass> want) {
    ASSERT_EQ(got.has_value(), want.has_value());
    if (!want) return;
    EXPECT_EQ(got->ValueType, want->ValueType);
    EXPECT_EQ(got->ValueInt, want->ValueInt);
}

constexpr Color kWhite{1, 1, 1};
constexpr Color kYellow{1, 0.9215686f, 0.0156863f};
constexpr Color kGhosty{0.608f, 0, 0.647f};
constexpr SingleBoxDataClass Pts(int n) { return {SingleBoxDataClass::Points, n}; }
constexpr SingleBoxDataClass Times(int n) { return {SingleBoxDataClass::Multiplier, n}; }

struct ValueCase {
    const char* mode;
    int reference;
    std::optional<SingleBoxDataClass> record;
    Color tint;
    bool multiplierEffect;
};
[[maybe_unused]] void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << (*c.mode ? c.mode : "no mode") << " reference " << c.reference;
}

class TileValues : public PieceFixture, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(TileValues, RecordTintAndEffect) {
    const ValueCase& c = GetParam();
    scaler->Mode = c.mode;
    SingleBoxScript* tile = NewTile(c.reference);
    ExpectRecord(tile->_SingleBoxDataClass, c.record);
    ExpectColour(tile->SingleBlockSR->Tint, c.tint);
    EXPECT_EQ(World().Find("SingleTileMultiplierPE") != nullptr, c.multiplierEffect);
    // The face of reference r is entry r - 1 of the mode's face set.
    const eng::SpriteSet& faces = *designer->ValueSprites;
    const auto index = static_cast<std::size_t>(c.reference - 1);
    EXPECT_EQ(tile->ValueSR->Picture, index < faces.size() ? faces[index] : nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Classic, TileValues,
    ::testing::Values(ValueCase{"Classic", 1, Pts(1), {0.5f, 0.5f, 0.5f}, false}, ValueCase{"Classic", 2, Pts(2), kWhite, false},
                      ValueCase{"Classic", 3, Pts(3), {0.5f, 0, 0}, false}, ValueCase{"Classic", 4, Pts(4), {0, 0, 0.5f}, false},
                      ValueCase{"Classic", 5, Pts(5), {0, 0.5f, 0}, false}, ValueCase{"Classic", 6, Times(2), {0.6f, 0.6f, 0}, true},
                      ValueCase{"Classic", 7, Times(3), {0.8f, 0.8f, 0}, true}, ValueCase{"Classic", 8, Times(4), kYellow, true},
                      ValueCase{"Classic", 9, Times(5), kYellow, true}, ValueCase{"Classic", 10, std::nullopt, kWhite, false},
                      ValueCase{"Classic", 11, Pts(10), {0.6f, 0.6f, 0}, false},
                      ValueCase{"Classic", 12, Pts(15), {0.8f, 0.8f, 0}, false}, ValueCase{"Classic", 13, Pts(20), kYellow, false},
                      ValueCase{"Classic", 14, Pts(25), kYellow, false}),
    [](const auto& info) { return "Reference" + std::to_string(info.param.reference); });

INSTANTIATE_TEST_SUITE_P(
    Marathon, TileValues,
    ::testing::Values(ValueCase{"Marathon", 1, Pts(1), {0, 1.f / 15, 0}, false},
                      ValueCase{"Marathon", 15, Pts(80), {0, 1, 0}, false},
                      ValueCase{"Marathon", 16, Pts(100), {0, 14.f / 15, 1.f / 15}, false},
                      ValueCase{"Marathon", 30, Pts(900), {0, 0, 1}, false},
                      ValueCase{"Marathon", 31, Pts(1000), {1.f / 15, 0, 14.f / 15}, false},
                      ValueCase{"Marathon", 46, Pts(10000), {14.f / 15, 1.f / 15, 0}, false},
                      ValueCase{"Marathon", 61, Pts(100000), {1, 1, 0}, false},
                      ValueCase{"Marathon", 62, Times(2), kGhosty, false}, ValueCase{"Marathon", 63, Times(3), kGhosty, false},
                      ValueCase{"Marathon", 64, std::nullopt, kGhosty, false},
                      ValueCase{"Marathon", 65, Times(5), kGhosty, false},
                      ValueCase{"Marathon", 66, std::nullopt, {0, 0, 0}, false}),
    [](const auto& info) { return "Reference" + std::to_string(info.param.reference); });

INSTANTIATE_TEST_SUITE_P(OtherModes, TileValues,
                         ::testing::Values(ValueCase{"Practice", 6, std::nullopt, kWhite, false},
                                           ValueCase{"", 3, std::nullopt, kWhite, false}),
                         [](const auto& info) {
                             return std::string(*info.param.mode ? info.param.mode : "NoMode");
                         });

class Tiles : public PieceFixture {
protected:
    Tiles() { scaler->Mode = "Classic"; }
};

TEST_F(Tiles, RedesignReplacesTheRecord) {
    SingleBoxScript* tile = NewTile(6);
    scaler->Mode = "Practice";
    tile->DesignBlock(SingleBoxDesignerClass::Standard);
    EXPECT_FALSE(tile->_SingleBoxDataClass.has_value());
}

TEST_F(Tiles, TypesOverrideTheTint) {
    struct Case {
        int type;
        Color tint;
        bool face;
    };
    for (const Case c : {Case{SingleBoxDesignerClass::Wunny, kYellow, true}, Case{SingleBoxDesignerClass::Breaky, {1, 0, 0}, false},
                         Case{SingleBoxDesignerClass::Ghosty, kGhosty, true}}) {
        SingleBoxScript* tile = NewTile(3);
        tile->DesignBlock(c.type);
        ExpectColour(tile->SingleBlockSR->Tint, c.tint);
        ExpectRecord(tile->_SingleBoxDataClass, Pts(3));  // the value table decides the record whatever the type
        if (!c.face) {
            EXPECT_EQ(tile->ValueSR->Picture, nullptr);
        }
    }
}

TEST_F(Tiles, DarkenedTileKeepsItsReferenceButIsWorthNothing) {
    SingleBoxScript* tile = NewTile(7);
    tile->DarkenSingleBox();
    EXPECT_EQ(tile->ValueReference, 7);
    ExpectRecord(tile->_SingleBoxDataClass, Pts(0));
    EXPECT_EQ(tile->ValueSR->Picture, eng::AssetStore::Get().GetSprite(AssetNames::Sprites::DarkenedValueFace));
    Frames(31);  // the tint fades over 0.5 s
    ExpectColour(tile->SingleBlockSR->Tint, {0.25f, 0.25f, 0.25f});
}

TEST_F(Tiles, SetSpecificValue) {
    SingleBoxScript* tile = NewTile(1);
    tile->SetSpecificValue(40, SingleBoxDataClass::Multiplier);
    ExpectRecord(tile->_SingleBoxDataClass, Times(40));
}

struct UpgradeCase {
    int from, upgrades, to;
};
[[maybe_unused]] void PrintTo(const UpgradeCase& c, std::ostream* os) {
    *os << c.from << " upgraded " << c.upgrades << " times";
}

class Upgrades : public Tiles, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(Upgrades, WalkUpAndStopAtTheTop) {
    const UpgradeCase c = GetParam();
    SingleBoxScript* tile = NewTile(c.from);
    tile->UpgradeSingleBox(c.upgrades);
    for (int i = 0; i < 20 * c.upgrades && tile->Upgrading; ++i) Frames(1);
    EXPECT_FALSE(tile->Upgrading);
    EXPECT_EQ(tile->ValueReference, c.to);
    ExpectRecord(tile->_SingleBoxDataClass, SingleBoxDesignerClass::ClassicValue(c.to).Record);
}

INSTANTIATE_TEST_SUITE_P(Classic, Upgrades,
                         ::testing::Values(UpgradeCase{1, 1, 2}, UpgradeCase{5, 1, 6}, UpgradeCase{5, 2, 7},
                                           UpgradeCase{7, 5, 9}, UpgradeCase{9, 1, 9}, UpgradeCase{11, 2, 13},
                                           UpgradeCase{12, 4, 14}, UpgradeCase{14, 1, 14}),
                         [](const auto& info) {
                             return "From" + std::to_string(info.param.from) + "Times" +
                                    std::to_string(info.param.upgrades);
                         });

TEST_F(Tiles, FiveUpgradedOnceIsATimesTwoWithItsSparkle) {
    SingleBoxScript* tile = NewTile(5);
    tile->UpgradeSingleBox(1);
    EXPECT_EQ(World().Find("SingleTileMultiplierPE"), nullptr);
    Frames(17);
    ExpectRecord(tile->_SingleBoxDataClass, Times(2));
    EXPECT_NE(World().Find("SingleTileMultiplierPE"), nullptr);
}

TEST_F(Tiles, LandingMarksTheSpaceAtOnceAndPuffsWhenTheBoinkEnds) {
    EmptySpaceScript* space = At(2, 3);
    SingleBoxScript* tile = NewTile(2, {0, 3.5f, 0});
    tile->InstantFadeSpriteOut();
    tile->DetachedAndMoveToEmptySpace(space);
    EXPECT_TRUE(space->Occupied);
    EXPECT_EQ(space->GetSBSOccupying(), tile);
    EXPECT_TRUE(tile->Busy);
    EXPECT_EQ(tile->SingleBlockSR->SortingOrder, SortingOrders::LandedTile);

    Frames(12);
    EXPECT_TRUE(tile->Busy);
    EXPECT_EQ(World().Find("SingleTileLandPE"), nullptr);
    Frames(5);
    EXPECT_FALSE(tile->Busy);
    eng::Object* puff = World().Find("SingleTileLandPE");
    ASSERT_NE(puff, nullptr);
    EXPECT_NEAR(puff->Position().x, space->GetObject()->Position().x, 1e-5);
    EXPECT_NEAR(puff->Position().y, space->GetObject()->Position().y, 1e-5);
    EXPECT_NEAR(tile->GetObject()->Position().y, space->GetObject()->Position().y, 1e-5);
    EXPECT_EQ(tile->GetObject()->LocalScale, (eng::Vec3{1, 1, 1}));
    ExpectColour(tile->TileMaterial->Colour, kWhite);
}

TEST_F(Tiles, DroppedTileFreesItsSpaceAndEndsOnlyAfterItsUpgrade) {
    SingleBoxScript* tile = Lay(1, 4, 5);
    EmptySpaceScript* to = At(1, 0);
    At(1, 4)->MoveCurrentBoxToDifferentOne(to, nullptr, false, true);
    EXPECT_FALSE(At(1, 4)->Occupied);
    EXPECT_EQ(At(1, 4)->GetSBSOccupying(), nullptr);
    EXPECT_TRUE(to->Occupied);
    EXPECT_EQ(to->GetSBSOccupying(), tile);

    Frames(17);  // the boink is over: the upgrade runs
    EXPECT_TRUE(tile->Upgrading);
    EXPECT_TRUE(tile->Busy);
    Frames(17);
    EXPECT_FALSE(tile->Busy);
    EXPECT_EQ(tile->ValueReference, 6);
    EXPECT_NEAR(tile->GetObject()->Position().y, to->GetObject()->Position().y, 1e-5);
}

TEST_F(Tiles, DarkeningDropAndRaisedDrop) {
    SingleBoxScript* tile = Lay(3, 5, 4);
    At(3, 5)->MoveCurrentBoxToDifferentOne(At(3, 2), nullptr, true, false);
    ExpectRecord(tile->_SingleBoxDataClass, Pts(0));
    Frames(40);
    EXPECT_FALSE(tile->Busy);
    ExpectColour(tile->SingleBlockSR->Tint, {0.25f, 0.25f, 0.25f});

    SingleBoxScript* raised = Lay(4, 5, 2);
    raised->InstantFadeSpriteOut();
    raised->DropToEmptySpace(At(4, 1), nullptr, false, false, true);
    Frames(20);
    EXPECT_EQ(raised->SingleBlockSR->SortingOrder, SortingOrders::LandedTile);
    EXPECT_EQ(raised->ValueSR->SortingOrder, SortingOrders::LandedTileFace);
    ExpectColour(raised->TileMaterial->Colour, kWhite);
}

TEST_F(Tiles, TowerTileWaitsBehindTheBoardHalfSeen) {
    SingleBoxScript* tile =
        eng::Templates::Create(AssetNames::Templates::SingleBlockGO)->GetComponent<SingleBoxScript>();
    tile->SetSingleBoxValuesForTower(0.5f, 3, 0, 4, designer, SingleBoxDesignerClass::BrickWall);
    EXPECT_EQ(tile->GetObject()->Position(), (eng::Vec3{0.5f, 3, 0}));
    EXPECT_EQ(tile->SingleBlockSR->SortingOrder, SortingOrders::TowerTile);
    EXPECT_EQ(tile->ValueSR->SortingOrder, SortingOrders::TowerTileFace);
    ExpectColour(tile->TileMaterial->Colour, {1, 1, 1, 0.5f});
    ExpectRecord(tile->_SingleBoxDataClass, Pts(4));
}

// Sixteen stand-in blob sprites, so that a look can be told apart whatever the art holds.
class Blobs : public Tiles {
protected:
    Blobs() {
        for (std::size_t i = 0; i < sprites.size(); ++i) set.push_back(&sprites[i]);
        designer->GlobduleBoxSprites = &set;
        Master::Instance->GlobduleMode = true;
    }
    ~Blobs() override { Master::Instance->GlobduleMode = false; }
    const eng::Sprite* Blob(int mask) const { return set[static_cast<std::size_t>(mask)]; }

    std::array<eng::Sprite, 16> sprites;
    eng::SpriteSet set;
};

TEST_F(Blobs, BoardTilesJoinLooseNeighboursOnly) {
    SingleBoxScript* centre = Lay(2, 2);
    SingleBoxScript* above = Lay(2, 3);
    SingleBoxScript* right = Lay(3, 2);
    At(1, 2)->Occupied = true;  // part of a box: not joined
    At(1, 2)->Boxed = true;
    SingleBoxScript* corner = Lay(5, 5);
    sgs->SetGlobduleTiles();
    EXPECT_EQ(centre->SingleBlockSR->Picture, Blob(8 + 4));
    EXPECT_EQ(above->SingleBlockSR->Picture, Blob(2));
    EXPECT_EQ(right->SingleBlockSR->Picture, Blob(1));
    EXPECT_EQ(corner->SingleBlockSR->Picture, Blob(0));
}

TEST_F(Blobs, NothingChangesWithTheModeOff) {
    SingleBoxScript* tile = Lay(0, 0);
    const eng::Sprite* before = tile->SingleBlockSR->Picture;
    Master::Instance->GlobduleMode = false;
    sgs->SetGlobduleTiles();
    EXPECT_EQ(tile->SingleBlockSR->Picture, before);
}

}  // namespace
