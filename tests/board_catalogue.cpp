#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Random.h"
#include "game/board/BlockShapeScript.h"
#include "game/board/OnlyOneMultiplierClass.h"
#include "game/board/ShapeCatalogue.h"
#include "game/progression/SkillScalerScript.h"
#include "game/setup/Master.h"
#include "support/EngineFixture.h"

namespace {

// Rows from the top down, separated by " / ".
std::string PictureOf(const ShapeGrid& grid) {
    std::string picture;
    for (int y = grid.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < grid.Width(); ++x) picture += grid.At(x, y) != 0 ? 'X' : '.';
        if (y > 0) picture += " / ";
    }
    return picture;
}

ShapeGrid GridOf(int width, int height, std::vector<int> columnByColumn) {
    ShapeGrid grid(width, height);
    std::size_t i = 0;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) grid.At(x, y) = columnByColumn[i++];
    return grid;
}

struct CatalogueEntry {
    int reference;
    int width, height, tiles;
    const char* picture;
};

const std::vector<CatalogueEntry> kCatalogue{
    {0, 1, 1, 1, "X"},
    {10, 2, 1, 2, "XX"},
    {20, 2, 2, 3, ".X / XX"},
    {21, 3, 1, 3, "XXX"},
    {30, 2, 2, 4, "XX / XX"},
    {31, 4, 1, 4, "XXXX"},
    {32, 3, 2, 4, ".X. / XXX"},
    {33, 3, 2, 4, "..X / XXX"},
    {34, 3, 2, 4, "X.. / XXX"},
    {35, 3, 2, 4, "XX. / .XX"},
    {36, 3, 2, 4, ".XX / XX."},
    {40, 3, 3, 5, "X.. / XXX / X.."},
    {41, 4, 2, 5, "...X / XXXX"},
    {42, 4, 2, 5, "X... / XXXX"},
    {43, 3, 2, 5, "XXX / X.X"},
    {44, 3, 3, 5, "..X / ..X / XXX"},
    {45, 3, 2, 6, "XXX / XXX"},
    {46, 3, 3, 5, "..X / XXX / X.."},
    {47, 3, 3, 5, "X.. / XXX / ..X"},
    {50, 3, 3, 3, "..X / .X. / X.."},
    {51, 3, 3, 4, "..X / ..X / XX."},
    {52, 3, 3, 8, "X.X / XXX / XXX"},
    {53, 4, 2, 6, "X..X / XXXX"},
    {54, 3, 3, 9, "XXX / XXX / XXX"},
    {55, 3, 3, 5, ".X. / XXX / .X."},
    {56, 4, 2, 6, "XXXX / .XX."},
    {57, 3, 3, 5, "..X / .XX / XX."},
    {58, 3, 3, 7, ".XX / XXX / XX."},
    {60, 2, 2, 2, ".X / X."},
    {61, 3, 3, 6, "..X / .XX / XXX"},
    {62, 3, 3, 8, ".XX / XXX / XXX"},
    {63, 4, 2, 8, "XXXX / XXXX"},
    {64, 4, 2, 6, "XXX. / .XXX"},
    {65, 4, 2, 6, ".XXX / XXX."},
    {66, 3, 2, 5, ".XX / XXX"},
    {67, 3, 2, 5, "XXX / .XX"},
    {68, 3, 3, 5, "..X / XX. / XX."},
    {69, 3, 3, 7, ".X. / XXX / XXX"},
    {70, 3, 3, 4, ".X. / X.X / .X."},
    {71, 2, 3, 3, "X. / .X / X."},
    {72, 3, 3, 8, "XXX / X.X / XXX"},
    {73, 4, 2, 4, "X.X. / .X.X"},
    {74, 3, 3, 6, ".XX / X.X / XX."},
    {75, 3, 3, 4, "..X / X.X / X.."},
    {76, 4, 2, 4, "XX.. / ..XX"},
    {77, 3, 3, 4, "X.. / X.X / ..X"},
    {78, 3, 3, 6, "XX. / X.X / XX."},
};

TEST(ShapeCatalogue, EveryMemberMatchesItsPicture) {
    std::size_t members = 0;
    for (int family = 0; family < ShapeCatalogue::FamilyCount; ++family) members += ShapeCatalogue::MemberCount(family);
    ASSERT_EQ(members, kCatalogue.size());
    for (const CatalogueEntry& e : kCatalogue) {
        const ShapeGrid grid = ShapeCatalogue::Grid(e.reference / 10, e.reference % 10);
        EXPECT_EQ(grid.Width(), e.width) << e.reference;
        EXPECT_EQ(grid.Height(), e.height) << e.reference;
        EXPECT_EQ(grid.SquareCount(), e.tiles) << e.reference;
        EXPECT_EQ(PictureOf(grid), e.picture) << e.reference;
        for (int x = 0; x < grid.Width(); ++x)
            for (int y = 0; y < grid.Height(); ++y) EXPECT_LE(grid.At(x, y), 1) << e.reference;
    }
}

TEST(ShapeCatalogue, FamiliesAndBonuses) {
    const std::vector<int> members{1, 1, 2, 7, 8, 9, 10, 9};
    const std::vector<int> bonuses{50, 10, 0, 0, 20, 50, 50};
    for (int family = 0; family < ShapeCatalogue::FamilyCount; ++family) {
        EXPECT_EQ(ShapeCatalogue::MemberCount(family), members[static_cast<std::size_t>(family)]) << family;
        if (family < ShapeCatalogue::Skull) {
            EXPECT_EQ(ShapeCatalogue::FamilyBonus(family), bonuses[static_cast<std::size_t>(family)]) << family;
        }
    }
}

struct LimitCase {
    const char* name;
    ShapeGrid before;
    int allowed;
    ShapeGrid after;
};
[[maybe_unused]] void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class MultiplierLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(MultiplierLimit, KeepsTheHighestFirstInColumnOrder) {
    ShapeGrid grid = GetParam().before;
    OnlyOneMultiplierClass().MakeSureThereIsOnlyOneMultiplier(grid, GetParam().allowed);
    EXPECT_EQ(PictureOf(grid), PictureOf(GetParam().after));
    EXPECT_EQ(grid, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MultiplierLimit,
    ::testing::Values(LimitCase{"X3BeatsX2", GridOf(2, 2, {6, 1, 7, 2}), 1, GridOf(2, 2, {11, 1, 7, 2})},
                      LimitCase{"FirstOfTwoX2Stays", GridOf(2, 2, {6, 1, 6, 2}), 1, GridOf(2, 2, {6, 1, 11, 2})},
                      // Column order: (0, 1) comes before (1, 0).
                      LimitCase{"ColumnBeforeRow", GridOf(2, 2, {0, 6, 6, 0}), 1, GridOf(2, 2, {0, 6, 11, 0})},
                      LimitCase{"TwoNinesAndASeven", GridOf(3, 1, {7, 9, 9}), 1, GridOf(3, 1, {12, 9, 14})},
                      LimitCase{"WithinTheAllowance", GridOf(3, 1, {7, 9, 1}), 2, GridOf(3, 1, {7, 9, 1})},
                      LimitCase{"NoneAllowed", GridOf(3, 1, {6, 0, 8}), 0, GridOf(3, 1, {11, 0, 13})}),
    [](const auto& info) { return std::string(info.param.name); });

// The catalogue with the difficulty scaler beside it, reset for a mode.
class Catalogue : public EngineFixture {
protected:
    Catalogue() {
        NewObject("AppWide")->AddComponent<Master>();
        eng::World::Build build(World());
        eng::Object* controller = NewObject("GameController");
        scaler = controller->AddComponent<SkillScalerScript>();
        shapes = controller->AddComponent<BlockShapeScript>();
    }
    void StartAs(const std::string& mode) {
        Master::Instance->ModeSetForGame = mode;
        scaler->ResetLevel();
    }
    static std::set<int> Values(const ShapeGrid& grid) {
        std::set<int> values;
        for (int x = 0; x < grid.Width(); ++x)
            for (int y = 0; y < grid.Height(); ++y)
                if (grid.At(x, y) != 0) values.insert(grid.At(x, y));
        return values;
    }
    SkillScalerScript* scaler = nullptr;
    BlockShapeScript* shapes = nullptr;
};

TEST_F(Catalogue, RandomShapesAreCatalogueMembersOfTheDrawnFamily) {
    StartAs("Classic");
    eng::Random::Seed(21);
    for (int family = 0; family < ShapeCatalogue::Skull; ++family) {
        scaler->ShapeChances = std::vector<int>(7, 0);
        scaler->ShapeChances[static_cast<std::size_t>(family)] = 100;
        std::set<int> references;
        for (int i = 0; i < 200; ++i) {
            auto record = shapes->GetEntireShapeClass(0);
            const int reference = record->GetShapeReference();
            references.insert(reference);
            ASSERT_EQ(reference / 10, family);
            EXPECT_EQ(PictureOf(record->GetIntValues()),
                      PictureOf(ShapeCatalogue::Grid(family, reference % 10)));
            EXPECT_EQ(record->GetConveyorBoxSprite(), shapes->GetBoxSprite(record->GetIntValues()));
        }
        EXPECT_EQ(static_cast<int>(references.size()), ShapeCatalogue::MemberCount(family)) << family;
    }
}

TEST_F(Catalogue, DrawsFamilyThenMemberThenValues) {
    StartAs("Marathon");
    eng::Random::Seed(22);
    const int family = scaler->GetShapeChance();
    const int member = eng::Random::Range(0, ShapeCatalogue::MemberCount(family));
    const int floor = std::min(ShapeCatalogue::FamilyBonus(family), 99);
    eng::Random::Range(floor, 100);  // the one value all its tiles share
    const int afterValue = eng::Random::Range(0, 1 << 30);
    eng::Random::Seed(22);
    EXPECT_EQ(shapes->GetEntireShapeClass(0)->GetShapeReference(), family * 10 + member);
    EXPECT_EQ(eng::Random::Range(0, 1 << 30), afterValue);
}

// The family bonus lifts the roll past a first bucket of exactly that size, so value 1 never comes.
TEST_F(Catalogue, FamilyBonusIsAddedToTheCallersBonus) {
    StartAs("Classic");
    eng::Random::Seed(23);
    const std::vector<std::pair<int, int>> familyAndMember{{0, 0}, {1, 0}, {4, 3}, {5, 4}, {3, 0}};
    for (int callerBonus : {0, 25})
        for (auto [family, member] : familyAndMember) {
            const int floor = ShapeCatalogue::FamilyBonus(family) + callerBonus;
            scaler->ValueChances = {floor, 100 - floor, 0, 0, 0, 0};
            std::set<int> seen;
            for (int i = 0; i < 300; ++i) {
                auto values = Values(shapes->GetEntireShapeClass(family, member, false, callerBonus)->GetIntValues());
                seen.insert(values.begin(), values.end());
            }
            EXPECT_EQ(seen, (std::set<int>{2})) << family << " with " << callerBonus;
        }
    scaler->ValueChances = {50, 50, 0, 0, 0, 0};
    std::set<int> fourPieceValues;
    for (int i = 0; i < 100; ++i) {
        auto values = Values(shapes->GetEntireShapeClass(3, 0, false, 0)->GetIntValues());
        fourPieceValues.insert(values.begin(), values.end());
    }
    EXPECT_EQ(fourPieceValues, (std::set<int>{1, 2}));
}

TEST_F(Catalogue, ClassicShapesKeepOneMultiplier) {
    StartAs("Classic");
    scaler->ValueChances = {0, 0, 0, 0, 0, 100};
    scaler->SpecialValueChances = {0, 100, 0, 0};  // every tile rolls x2
    auto record = shapes->GetEntireShapeClass(3, 0, false, 0);
    EXPECT_EQ(record->GetIntValues(), GridOf(2, 2, {6, 11, 11, 11}));
    EXPECT_EQ(record->GetShapeReference(), 30);
}

TEST_F(Catalogue, KeepValuesAsOneAndUnknownMembers) {
    StartAs("Classic");
    auto record = shapes->GetEntireShapeClass(3, 2, true, 0);
    EXPECT_EQ(record->GetShapeReference(), 32);
    EXPECT_EQ(Values(record->GetIntValues()), (std::set<int>{1}));
    EXPECT_EQ(shapes->GetEntireShapeClass(6, 0, false, 0), nullptr);
    EXPECT_EQ(shapes->GetEntireShapeClass(3, 7, false, 0), nullptr);
    EXPECT_EQ(shapes->GetEntireShapeClass(-1, 0, false, 0), nullptr);
}

TEST_F(Catalogue, MarathonShapesShareOneValue) {
    StartAs("Marathon");
    scaler->ValueChances = std::vector<int>(61, 0);
    for (std::size_t i = 0; i < 50; ++i) scaler->ValueChances[i] = 2;
    eng::Random::Seed(24);
    scaler->ShapeChances = {0, 0, 0, 0, 0, 100, 0};
    std::set<int> acrossShapes;
    for (int i = 0; i < 100; ++i) {
        auto values = Values(shapes->GetEntireShapeClass(0)->GetIntValues());
        ASSERT_EQ(values.size(), 1u);
        acrossShapes.insert(*values.begin());
    }
    EXPECT_GT(acrossShapes.size(), 10u);
}

TEST_F(Catalogue, PracticeAndSkullTilesStayOne) {
    StartAs("Practice");
    eng::Random::Seed(25);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Values(shapes->GetEntireShapeClass(0)->GetIntValues()), (std::set<int>{1}));

    for (const char* mode : {"Classic", "Marathon"}) {
        StartAs(mode);
        std::set<int> references;
        for (int i = 0; i < 200; ++i) {
            auto skull = shapes->GetSkullShapeClass();
            references.insert(skull->GetShapeReference());
            EXPECT_EQ(skull->GetIntValues(),
                      ShapeCatalogue::Grid(ShapeCatalogue::Skull, skull->GetShapeReference() - 70));
            EXPECT_EQ(skull->GetConveyorBoxSprite(), shapes->ConveyorBoxSprites.size() > 4 ? shapes->ConveyorBoxSprites[4] : nullptr);
        }
        EXPECT_EQ(references, (std::set<int>{70, 71, 72, 73, 74, 75, 76, 77, 78})) << mode;
    }
}

TEST_F(Catalogue, StarShapesAreSingleTiles) {
    StartAs("Classic");
    struct Star {
        std::shared_ptr<ShapeValueIntClass> record;
        int value;
        BlockShapeScript::BoxLook look;
    };
    const std::vector<Star> stars{
        {shapes->GetStarShapeClass(true, 1), 6, BlockShapeScript::GoldStarBox},
        {shapes->GetStarShapeClass(true, 4), 9, BlockShapeScript::GoldStarBox},
        {shapes->GetStarShapeClass(false, 1), 11, BlockShapeScript::SilverStarBox},
        {shapes->GetStarShapeClass(false, 4), 14, BlockShapeScript::SilverStarBox},
        {shapes->GetStarShapeClassForMarathon(5), 65, BlockShapeScript::GoldStarBox},
        {shapes->GetStarShapeClassForMarathon(3), 63, BlockShapeScript::SilverStarBox},
        {shapes->GetStarShapeClassForMarathon(2), 62, BlockShapeScript::SilverStarBox},
    };
    for (const Star& star : stars) {
        EXPECT_EQ(star.record->GetIntValues(), GridOf(1, 1, {star.value}));
        EXPECT_EQ(star.record->GetShapeReference(), 0);
        const auto index = static_cast<std::size_t>(star.look);
        EXPECT_EQ(star.record->GetConveyorBoxSprite(),
                  index < shapes->ConveyorBoxSprites.size() ? shapes->ConveyorBoxSprites[index] : nullptr);
    }
}

struct LookCase {
    const char* name;
    ShapeGrid grid;
    BlockShapeScript::BoxLook look;
};
[[maybe_unused]] void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }

class BoxLook : public ::testing::TestWithParam<LookCase> {};

TEST_P(BoxLook, FollowsTheWeight) { EXPECT_EQ(BlockShapeScript::BoxLookFor(GetParam().grid), GetParam().look); }

INSTANTIATE_TEST_SUITE_P(
    Weights, BoxLook,
    ::testing::Values(LookCase{"SingleFiveIsMedium", GridOf(1, 1, {5}), BlockShapeScript::MediumBox},
                      LookCase{"FourOnesAreLight", GridOf(2, 2, {1, 1, 1, 1}), BlockShapeScript::LightBox},
                      LookCase{"X5AmongFourIsHeaviest", GridOf(2, 2, {9, 1, 1, 1}), BlockShapeScript::HeaviestBox},
                      LookCase{"SingleTwoWeighsEight", GridOf(1, 1, {2}), BlockShapeScript::LightBox},
                      LookCase{"SingleThreeWeighsNine", GridOf(1, 1, {3}), BlockShapeScript::MediumBox},
                      LookCase{"TwoFivesWeighFourteen", GridOf(2, 1, {5, 5}), BlockShapeScript::MediumBox},
                      LookCase{"ThreeFivesAndAGapWeighSeventeen", GridOf(2, 2, {5, 0, 5, 5}), BlockShapeScript::HeavyBox},
                      LookCase{"X5AndOneWeighTwentyThree", GridOf(2, 1, {9, 1}), BlockShapeScript::HeaviestBox},
                      LookCase{"FourFivesWeighTwenty", GridOf(2, 2, {5, 5, 5, 5}), BlockShapeScript::HeavyBox},
                      LookCase{"TenPointTileCountsDouble", GridOf(2, 2, {11, 0, 0, 0}), BlockShapeScript::HeaviestBox}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
