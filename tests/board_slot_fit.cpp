#include <gtest/gtest.h>

#include <string>

#include "game/board/ShapeCatalogue.h"
#include "game/board/ShapeRotaterScript.h"
#include "game/board/SlotFit.h"
#include "game/common/SlotPanels.h"
#include "support/PieceFixture.h"

namespace {

using SlotShapes = PieceFixture;

// Every drawn tile of a settled shape lies inside the panel of the slot it sits in.
void ExpectInsidePanel(const PlayableShapeScript* shape, eng::Vec3 slot, const std::string& what) {
    const float half = SlotFit::TileHalf * Grid::Step * shape->GetTrans()->LocalScale.x;
    const float left = slot.x - SlotPanels::HalfWidth, right = slot.x + SlotPanels::HalfWidth;
    const float bottom = slot.y - SlotPanels::HalfHeight, top = slot.y + SlotPanels::HalfHeight;
    const ShapeGrid& cells = shape->OccupiedBools;
    for (int x = 0; x < cells.Width(); ++x)
        for (int y = 0; y < cells.Height(); ++y) {
            const SingleBoxScript* tile = shape->GetSingleBlockScript(x, y);
            if (!tile) continue;
            const eng::Vec3 at = tile->GetObject()->Position();
            EXPECT_GE(at.x - half, left) << what;
            EXPECT_LE(at.x + half, right) << what;
            EXPECT_GE(at.y - half, bottom) << what;
            EXPECT_LE(at.y + half, top) << what;
        }
}

TEST_F(SlotShapes, EveryCatalogueShapeInEveryTurnStaysInsideItsPanel) {
    const eng::Vec3 slot{SlotPanels::SlotX[1], SlotPanels::SlotY, 0};
    for (int family = 0; family < ShapeCatalogue::FamilyCount; ++family)
        for (int member = 0; member < ShapeCatalogue::MemberCount(family); ++member) {
            ShapeGrid grid = ShapeCatalogue::Grid(family, member);
            for (int turn = 0; turn < 4; ++turn, grid = QuarterTurned(grid, true)) {
                PlayableShapeScript* shape = Summon(grid, slot);
                ExpectInsidePanel(
                    shape, slot,
                    std::to_string(ShapeCatalogue::Reference(family, member)) + " turn " + std::to_string(turn));
                eng::Destroy(shape->GetObject());
            }
        }
}

TEST_F(SlotShapes, SmallShapesKeepTheUsualSlotSize) {
    for (const char* picture : {"X", "XX", "XXX", "XX / XX", "X. / XX", "XXX / .X."})
        EXPECT_FLOAT_EQ(SlotFit::Scale(Picture(picture)), 0.5f) << picture;
    EXPECT_LT(SlotFit::Scale(Picture("XXXX")), 0.4f);
}

// A shape turned in its slot takes the size its new outline fits at.
TEST_F(SlotShapes, ATurnRefitsTheShape) {
    const eng::Vec3 slot{SlotPanels::SlotX[0], SlotPanels::SlotY, 0};
    PlayableShapeScript* shape = Summon(Picture("XXXX"), slot);
    auto* area =
        eng::Templates::Create(AssetNames::Templates::SpecificShapeRotaterGO, eng::Vec3{2.3f, 4.4f, 0}, nullptr)
            ->GetComponent<SpecificShapeRotaterScript>();
    area->SetUp(shape, true);
    platform.PointerToWorld({2.3f, 4.4f, 0});
    platform.Press();
    Frames(1);
    platform.Release();
    Frames(30);
    ASSERT_EQ(shape->OccupiedBools, Picture("X / X / X / X"));
    EXPECT_FLOAT_EQ(shape->GetTrans()->LocalScale.x, SlotFit::Scale(shape->OccupiedBools));
    ExpectInsidePanel(shape, slot, "turned upright");
}

}  // namespace
