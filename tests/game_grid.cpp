#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/board/EmptySpaceScript.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/board/SingleBoxScript.h"
#include "game/boxes/BigBoxScript.h"
#include "game/common/GridGeometry.h"
#include "game/presentation/ScreenTransitionMasterScript.h"
#include "game/progression/SkillScalerScript.h"
#include "game/setup/BusyScript.h"
#include "support/GameFixture.h"

bool GameFixture::GridComplete() {
    for (const auto& column : Get<SelectabilityGuruScript>()->EmptySpaceSczs)
        for (const auto& space : column)
            if (!space) return false;
    return true;
}

namespace {

using Grid_ = GameFixture;

TEST(GridGeometry, SpacePositions) {
    struct Case {
        int x, y;
        float wx, wy;
    };
    for (const Case c : {Case{0, 0, -1.7391305f, -2.2611305f}, Case{5, 5, 1.7391305f, 1.2171305f},
                         Case{1, 0, -48.f / 46, -2.2611305f}, Case{3, 2, 16.f / 46, 0.6956522f * 2 - 2.2611305f}}) {
        const eng::Vec3 p = Grid::SpacePosition(c.x, c.y);
        EXPECT_NEAR(p.x, c.wx, 1e-5) << c.x << "," << c.y;
        EXPECT_NEAR(p.y, c.wy, 1e-5) << c.x << "," << c.y;
        EXPECT_EQ(p.z, 0);
    }
}

TEST_F(Grid_, BuiltColumnByColumnOnTheBoard) {
    auto* builder = Get<CreateEmptySpacesScript>();
    auto& grid = Get<SelectabilityGuruScript>()->EmptySpaceSczs;
    // The first frame of the scene makes the board and opens the wipe; the grid starts one frame
    // after the wipe has opened, and adds a column every 0.05 s.
    Frames(1);
    EXPECT_TRUE(ScreenTransitionMasterScript::Instance().ScreenTransitioning);
    while (ScreenTransitionMasterScript::Instance().ScreenTransitioning) Frames(1);
    Frames(1);
    EXPECT_TRUE(builder->Busy);
    EXPECT_TRUE(grid[0][5]);
    EXPECT_FALSE(grid[1][0]);
    Frames(3);
    EXPECT_TRUE(grid[1][5]);
    EXPECT_FALSE(grid[2][0]);
    BuildGrid();
    EXPECT_FALSE(builder->Busy);
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y) {
            EmptySpaceScript* s = grid[x][y].get();
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->XPos, x);
            EXPECT_EQ(s->YPos, y);
            const eng::Vec3 want = Grid::SpacePosition(x, y);
            EXPECT_NEAR(s->GetObject()->Position().x, want.x, 1e-5);
            EXPECT_NEAR(s->GetObject()->Position().y, want.y, 1e-5);
            EXPECT_EQ(s->GetPositionVec(), want);
            EXPECT_NE(s->GetObject()->Parent(), nullptr);  // on the board
        }
}

class Space : public GameFixture {
protected:
    Space() { BuildGrid(); }
    EmptySpaceScript* At(int x, int y) { return Get<SelectabilityGuruScript>()->EmptySpaceSczs[x][y].get(); }
    void PointerOver(int x, int y) {
        platform.PointerToWorld(Grid::SpacePosition(x, y));
        Frames(1);
    }
};

TEST_F(Space, HighlightFadesInGreenOrRedAndOutInGreen) {
    EmptySpaceScript* s = At(2, 2);
    const auto& green = *s->EmptySpaceSprites;
    const auto& red = *s->EmptySpaceRedSprites;
    ASSERT_GE(green.size(), 2u);
    ASSERT_EQ(green.size(), red.size());

    s->Invalid = true;
    s->SetSelectedBool(true);
    Frames(15);  // 0.25 s
    EXPECT_FLOAT_EQ(s->SpriteTickerFloat, 1.f);
    EXPECT_FALSE(s->Busy);
    EXPECT_EQ(s->EmptySpaceSR->Picture, red.back());

    // Moving on clears the mark with the selection: the fade-out shows green frames.
    Get<SelectabilityGuruScript>()->ResetSelectabilityTiles();
    Frames(3);
    EXPECT_FALSE(s->Invalid);
    EXPECT_TRUE(s->Busy);
    EXPECT_EQ(s->EmptySpaceSR->Picture, green[static_cast<std::size_t>(s->SpriteFrameNumber)]);
    Frames(15);
    EXPECT_FLOAT_EQ(s->SpriteTickerFloat, 0.f);
    EXPECT_EQ(s->EmptySpaceSR->Picture, green.front());
}

TEST_F(Space, ReversesMidFade) {
    EmptySpaceScript* s = At(0, 0);
    s->SetSelectedBool(true);
    Frames(6);
    const float mid = s->SpriteTickerFloat;
    EXPECT_GT(mid, 0.3f);
    s->SetSelectedBool(false);  // the running fade turns around; no second one starts
    Frames(1);
    EXPECT_LT(s->SpriteTickerFloat, mid);
}

// Un-highlighting a space that shows no highlight starts no fade: every move clears the board.
TEST_F(Space, ClearingAnUnlitBoardStartsNoFade) {
    EmptySpaceScript* s = At(1, 4);
    const auto routines = World().RunningRoutineCount();
    Get<SelectabilityGuruScript>()->ResetSelectabilityTiles();
    EXPECT_EQ(World().RunningRoutineCount(), routines);
    EXPECT_FALSE(s->Busy);
    EXPECT_FLOAT_EQ(s->SpriteTickerFloat, 0.f);
    EXPECT_EQ(s->EmptySpaceSR->Picture, s->EmptySpaceSprites->front());
}

TEST_F(Space, PointerEnterAndLeave) {
    PointerOver(3, 4);
    EXPECT_TRUE(At(3, 4)->MouseInVacinity);
    PointerOver(4, 4);
    EXPECT_FALSE(At(3, 4)->MouseInVacinity);
    EXPECT_TRUE(At(4, 4)->MouseInVacinity);
}

TEST_F(Space, EnteringWhileBusyChecksOnlyOnceFreeAndStillThere) {
    auto* sgs = Get<SelectabilityGuruScript>();
    auto* busy = Get<BusyScript>();
    sgs->PlayableShapeSelected = true;
    platform.PointerToWorld(Grid::SpacePosition(1, 1));
    platform.Press();
    Frames(1);
    ASSERT_TRUE(busy->BUSY);  // not in motion yet
    PointerOver(2, 1);
    EXPECT_FALSE(sgs->CurrentESS);
    Frames(10);
    EXPECT_FALSE(sgs->CurrentESS);  // still busy: deferred

    Get<SkillScalerScript>()->GameInMotion = true;
    Frames(2);
    EXPECT_EQ(sgs->CurrentESS.get(), At(2, 1));

    // A deferred check for a space the pointer has left does nothing.
    sgs->CurrentESS.Reset();
    Get<SkillScalerScript>()->GameInMotion = false;
    Frames(1);
    PointerOver(3, 1);
    platform.PointerToWorld({0, 4.6f, 0});  // off the grid
    Frames(1);
    Get<SkillScalerScript>()->GameInMotion = true;
    Frames(2);
    EXPECT_FALSE(sgs->CurrentESS);
}

TEST_F(Space, TileAndBoxBookkeeping) {
    EmptySpaceScript* s = At(1, 2);
    EXPECT_FALSE(s->DestroySBSOccupying(true).has_value());  // a free space: nothing changes
    EXPECT_FALSE(s->Boxed);

    eng::Object* tileObject = World().CreateObject("Tile");
    auto* tile = tileObject->AddComponent<SingleBoxScript>();
    tile->_SingleBoxDataClass = SingleBoxDataClass{SingleBoxDataClass::Points, 4};
    s->SetSBSOccupying(tile);
    s->Occupied = true;
    EXPECT_EQ(s->GetTransOfOccupyingSingleBlock(), tileObject);
    const auto value = s->DestroySBSOccupying(true);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->ValueInt, 4);
    EXPECT_TRUE(s->Boxed);
    EXPECT_TRUE(s->Occupied);
    EXPECT_EQ(s->GetSBSOccupying(), nullptr);
    eng::Ref<eng::Object> gone(tileObject);
    Frames(1);
    EXPECT_FALSE(gone);

    eng::Object* boxObject = World().CreateObject("Box");
    s->SetBigBoxOccupying(boxObject->AddComponent<BigBoxScript>());
    EXPECT_TRUE(s->HoldsBigBox);
    s->FreeUpSpace();
    EXPECT_FALSE(s->Occupied || s->Boxed || s->HoldsBigBox);
    EXPECT_FALSE(s->BigBoxScriptOccupying);
    EXPECT_FALSE(boxObject->Destroying());  // freeing a space leaves the box alone

    s->SetBigBoxOccupying(boxObject->GetComponent<BigBoxScript>());
    s->DestroyAndNullBigBoxOccupying();
    EXPECT_TRUE(boxObject->Destroying());
    EXPECT_FALSE(s->HoldsBigBox);
}

}  // namespace
