#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "game/board/BoxDropScript.h"
#include "game/board/ConveyorBeltScript.h"
#include "game/board/ConveyorBoxScript.h"
#include "game/board/ShapeCatalogue.h"
#include "game/board/ValidPlacementScript.h"
#include "game/gameover/GameOverScript.h"
#include "game/setup/UIKeeperScript.h"
#include "support/BoxFixture.h"

namespace {

using Cell = std::pair<int, int>;

class Drop : public BoxFixture {
protected:
    // The mode is what the jam rules read; the board is built the same in every mode.
    explicit Drop(const char* mode = "Classic") {
        Master::Instance->ModeSetForGame = mode;
        drop = Get<BoxDropScript>();
        vps = Get<ValidPlacementScript>();
        for (auto& slot : creator->_PlayableShapeScripts) slot.Reset();
        vps->SetUpConveyorBelt(Belt());
    }

    void InSlot(int slot, const char* picture) {
        creator->_PlayableShapeScripts[static_cast<std::size_t>(slot)] = Summon(Picture(picture));
    }
    int SkullsOnBelt() {
        int skulls = 0;
        for (const auto& box : Belt()->_ConveyorBoxScripts)
            if (box && box->GetShapeValueClassInt()->GetShapeReference() / 10 == ShapeCatalogue::Skull) ++skulls;
        return skulls;
    }
    std::set<Cell> LooseTiles() {
        std::set<Cell> cells;
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 6; ++y)
                if (At(x, y)->Occupied && !At(x, y)->Boxed) {
                    EXPECT_NE(At(x, y)->GetSBSOccupying(), nullptr) << x << "," << y;
                    cells.emplace(x, y);
                }
        return cells;
    }
    void RunDrop(int type, int upgrades = 0) {
        drop->DropBoxesDown(type, upgrades);
        ASSERT_TRUE(RunWhile([this] { return drop->Busy; }));
    }
    void RunNoMoveDrop() {
        ASSERT_TRUE(RunWhile([this] { return vps->DroppingBoxes || drop->Busy; }));
    }

    BoxDropScript* drop = nullptr;
    ValidPlacementScript* vps = nullptr;
};

struct FallCase {
    const char* name;
    std::vector<Cell> box;    // anchor and size (w, h), when a box stands
    std::vector<Cell> tiles;  // each column bottom-up
    std::set<Cell> after;
};
[[maybe_unused]] void PrintTo(const FallCase& c, std::ostream* os) { *os << c.name; }

class Fall : public Drop, public ::testing::WithParamInterface<FallCase> {};

TEST_P(Fall, LooseTilesPackDownTheirColumn) {
    const FallCase& c = GetParam();
    InSlot(0, "X");  // a move stays, whatever falls
    if (!c.box.empty()) FormBox(c.box[0].first, c.box[0].second, c.box[1].first, c.box[1].second);
    for (std::size_t i = 0; i < c.tiles.size(); ++i) Lay(c.tiles[i].first, c.tiles[i].second, static_cast<int>(i) + 1);
    RunDrop(BoxDropScript::kAfterSmashDrop);
    EXPECT_EQ(LooseTiles(), c.after);
    EXPECT_LE(drop->AmountStillDropping, 0);
    // The tiles of a column keep their order.
    for (std::size_t i = 1; i < c.tiles.size(); ++i) {
        if (c.tiles[i].first != c.tiles[i - 1].first) continue;
        std::vector<int> column;
        for (int y = 0; y < 6; ++y)
            if (SingleBoxScript* tile = At(c.tiles[i].first, y)->GetSBSOccupying())
                column.push_back(tile->ValueReference);
        EXPECT_TRUE(std::is_sorted(column.begin(), column.end()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Drop, Fall,
    ::testing::Values(FallCase{"GapsBetween", {}, {{2, 1}, {2, 3}, {2, 5}}, {{2, 0}, {2, 1}, {2, 2}}},
                      FallCase{"RowZeroStays", {}, {{4, 0}, {4, 2}, {5, 4}}, {{4, 0}, {4, 1}, {5, 0}}},
                      FallCase{"StopsOnTheBox", {{0, 0}, {3, 3}}, {{0, 5}, {2, 4}}, {{0, 3}, {2, 3}}},
                      // The box stands on rows 2..4: the tile above cannot pass it, the one below falls.
                      FallCase{
                          "NeverThroughTheBox", {{0, 2}, {3, 3}}, {{1, 1}, {1, 5}, {3, 5}}, {{1, 5}, {1, 0}, {3, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Drop, OnlyTheNoMovesDropGreysWhatFalls) {
    InSlot(0, "X");
    SingleBoxScript* resting = Lay(0, 0, 5);
    SingleBoxScript* falling = Lay(1, 3, 5);
    RunDrop(BoxDropScript::kNoMovesDrop);
    ASSERT_EQ(At(1, 0)->GetSBSOccupying(), falling);
    EXPECT_EQ(falling->_SingleBoxDataClass->ValueInt, 0);
    EXPECT_EQ(falling->ValueReference, 5);  // only its worth goes
    EXPECT_EQ(resting->_SingleBoxDataClass->ValueInt, 5);

    SingleBoxScript* after = Lay(2, 4, 5);
    RunDrop(BoxDropScript::kAfterSmashDrop);
    ASSERT_EQ(At(2, 0)->GetSBSOccupying(), after);
    EXPECT_EQ(after->_SingleBoxDataClass->ValueInt, 5);
}

TEST_F(Drop, UpgradesGoToTheFirstMovedTilesAndTheDropWaitsForThem) {
    InSlot(0, "X");
    SingleBoxScript* first = Lay(0, 2, 5);
    SingleBoxScript* second = Lay(3, 2, 5);
    drop->DropBoxesDown(BoxDropScript::kAfterSmashDrop, 1);
    bool landedBeforeUpgrade = false;
    for (int f = 0; f < kSettleFrames && drop->Busy; ++f) {
        Frames(1);
        landedBeforeUpgrade = landedBeforeUpgrade || (first->Upgrading && drop->AmountStillDropping <= 0);
    }
    EXPECT_FALSE(drop->Busy);
    EXPECT_FALSE(landedBeforeUpgrade);
    EXPECT_EQ(first->ValueReference, 6);  // a 5 becomes x2
    EXPECT_EQ(second->ValueReference, 5);
}

TEST_F(Drop, BoxesTheGreyDropMakesAreSmashedAndTheBoardDropsAgain) {
    InSlot(0, "X");
    for (int x = 0; x < 3; ++x) {
        Lay(x, 0);
        Lay(x, 1);
        Lay(x, 4);  // lands on row 2, completing a 3x3
    }
    Lay(0, 5);  // lands on the new box, then falls again once it is smashed
    RunDrop(BoxDropScript::kNoMovesDrop);
    EXPECT_TRUE(checker->BigBoxList.empty());
    EXPECT_EQ(LooseTiles(), (std::set<Cell>{{0, 0}}));
}

TEST_F(Drop, TheDropAfterASmashLeavesNewBoxesStanding) {
    InSlot(0, "X");
    for (int x = 0; x < 3; ++x) {
        Lay(x, 0);
        Lay(x, 1);
        Lay(x, 4);
    }
    RunDrop(BoxDropScript::kAfterSmashDrop);
    ASSERT_EQ(checker->BigBoxList.size(), 1u);
    EXPECT_EQ(checker->BigBoxList.front()->GetCoordVec2(), (Vec2Int{0, 0}));
}

// The L of three in each of its four turns, cut out of a full board as the only free cells.
const std::array<std::vector<Cell>, 4> kLHoles{
    std::vector<Cell>{{2, 2}, {3, 2}, {2, 3}}, std::vector<Cell>{{2, 2}, {3, 2}, {3, 3}},
    std::vector<Cell>{{3, 2}, {2, 3}, {3, 3}}, std::vector<Cell>{{2, 2}, {2, 3}, {3, 3}}};

class MoveCheck : public Drop, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(MoveCheck, AShapeInAnySlotFitsInAnyOfItsTurns) {
    const auto [slot, turn] = GetParam();
    FillBoardExcept(kLHoles[static_cast<std::size_t>(turn)]);
    InSlot(slot, "X. / XX");
    EXPECT_TRUE(vps->CheckIfThereIsAValidPlacement());
    EXPECT_FALSE(vps->DroppingBoxes);
}

INSTANTIATE_TEST_SUITE_P(Drop, MoveCheck, ::testing::Combine(::testing::Values(0, 1, 2), ::testing::Values(0, 1, 2, 3)),
                         [](const auto& info) {
                             return "Slot" + std::to_string(std::get<0>(info.param)) + "Turn" +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST_F(Drop, AStandingBoxIsAlwaysAMove) {
    FillBoardExcept({});
    BoxFromTiles(0, 0, 3, 3);
    EXPECT_TRUE(vps->CheckIfThereIsAValidPlacement());
    EXPECT_FALSE(vps->DroppingBoxes);
}

TEST_F(Drop, AShapeThatFitsNowhereJamsTheBoard) {
    FillBoardExcept({{2, 2}, {3, 2}, {4, 2}});
    InSlot(1, "X. / XX");
    EXPECT_FALSE(vps->CheckIfThereIsAValidPlacement());
    EXPECT_TRUE(vps->DroppingBoxes);
}

TEST_F(Drop, ThreeEmptySlotsOnAnEmptyBoardAreNoMove) {
    EXPECT_FALSE(vps->CheckIfThereIsAValidPlacement());
    EXPECT_TRUE(vps->DroppingBoxes);
}

struct JamCase {
    const char* mode;
    int skulls;  // one for the jam, one more for the final check that finds it still jammed
    bool gameOver;
};
[[maybe_unused]] void PrintTo(const JamCase& c, std::ostream* os) { *os << c.mode; }

class Jam : public Drop, public ::testing::WithParamInterface<JamCase> {
protected:
    Jam() : Drop(GetParam().mode) {}
};

// Columns 0, 1, 3, 4 hold tiles on rows 0, 1, 2 and 5, columns 2 and 5 none: a 3x3 fits nowhere,
// before the drop or after it, and the packed columns make no box.
TEST_P(Jam, AJammedBoardDropsAndEndsTheScoredGamesWhenStillJammed) {
    const JamCase& c = GetParam();
    for (int x : {0, 1, 3, 4})
        for (int y : {0, 1, 2, 5}) Lay(x, y);
    InSlot(0, "XXX / XXX / XXX");
    const int skullsBefore = SkullsOnBelt();

    EXPECT_FALSE(vps->CheckIfThereIsAValidPlacement());
    EXPECT_NE(World().Find("ActionParticleGO"), nullptr);
    EXPECT_FALSE(drop->Busy);  // the banner plays first
    RunNoMoveDrop();

    EXPECT_EQ(World().Find("ActionParticleGO"), nullptr);
    std::set<Cell> packed;
    for (int x : {0, 1, 3, 4})
        for (int y = 0; y < 4; ++y) packed.emplace(x, y);
    EXPECT_EQ(LooseTiles(), packed);
    EXPECT_EQ(At(0, 3)->GetSBSOccupying()->_SingleBoxDataClass->ValueInt, 0);
    EXPECT_TRUE(drop->Concede);
    EXPECT_EQ(SkullsOnBelt() - skullsBefore, c.skulls);
    EXPECT_EQ(World().FindComponent<GameOverScript>()->GameOverOccuring, c.gameOver);
}

INSTANTIATE_TEST_SUITE_P(Drop, Jam,
                         ::testing::Values(JamCase{"Classic", 2, true}, JamCase{"Marathon", 2, true},
                                           JamCase{"Practice", 0, false}),
                         [](const auto& info) { return std::string(info.param.mode); });

}  // namespace
