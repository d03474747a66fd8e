#include <memory>

#include "app/ScenarioArgs.h"
#include "app/ScenarioRunner.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/board/BlockShapeScript.h"
#include "game/board/EmptySpaceScript.h"
#include "game/board/NextShapeCreatorScript.h"
#include "game/board/PlayableShapeScript.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/board/ShapeCatalogue.h"
#include "game/board/ShapeRotaterScript.h"
#include "game/board/SingleBoxScript.h"
#include "game/common/AssetNames.h"
#include "game/common/SortingOrders.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

template <class T>
T* Find() {
    return eng::World::Current().FindComponent<T>();
}

bool Slot(const std::string& text, int& slot, std::string& error) {
    if (Number(text, slot) && slot >= 0 && slot < NextShapeCreatorScript::kSlotCount) return true;
    error = "a slot is 0, 1 or 2";
    return false;
}

EmptySpaceScript* Space(const std::string& xs, const std::string& ys, std::string& error) {
    int x = -1, y = -1;
    auto* sgs = Find<SelectabilityGuruScript>();
    if (!Number(xs, x) || !Number(ys, y) || x < 0 || x > 5 || y < 0 || y > 5) {
        error = "a space is X Y, each 0 to 5";
        return nullptr;
    }
    EmptySpaceScript* space = sgs ? sgs->EmptySpaceSczs[x][y].get() : nullptr;
    if (!space) error = "the grid is not built yet";
    return space;
}

SpecificShapeRotaterScript* Area(int slot, bool clockwise, std::string& error) {
    auto* creator = Find<NextShapeCreatorScript>();
    const auto i = static_cast<std::size_t>(slot);
    if (!creator || creator->ClockwiseSpecificShapeRotaterScripts.size() <= i) {
        error = "the slots are not made yet";
        return nullptr;
    }
    if (clockwise) return creator->ClockwiseSpecificShapeRotaterScripts[i].get();
    if (!creator->AntiClockwiseSpecificShapeRotaterScripts) {
        error = "this layout has no anticlockwise areas";
        return nullptr;
    }
    return (*creator->AntiClockwiseSpecificShapeRotaterScripts)[i].get();
}

}  // namespace

void AddPieceCommands(ScenarioRunner& runner) {
    // Press on the slot's clockwise area, glide over the grid to the space, let go.
    runner.Add("drag", [&runner](const auto& w, std::string& error) {
        int slot = 0;
        if (!Arity(w, 3, 3, error) || !Slot(w[1], slot, error)) return false;
        SpecificShapeRotaterScript* area = Area(slot, true, error);
        EmptySpaceScript* space = Space(w[2], w[3], error);
        if (!area || !space) return false;
        auto& platform = runner.Platform();
        const eng::Vec3 from = area->GetObject()->Position(), to = space->GetObject()->Position();
        platform.PointerToWorld(from);
        runner.Frames(1);
        platform.Press();
        runner.Frames(1);
        constexpr int kSteps = 6;
        for (int i = 1; i <= kSteps; ++i) {
            platform.PointerToWorld(eng::Lerp(from, to, static_cast<float>(i) / kSteps));
            runner.Frames(1);
        }
        runner.Frames(2);
        platform.Release();
        return runner.Frames(1);
    });
    runner.Add("turn", [&runner](const auto& w, std::string& error) {
        int slot = 0;
        if (!Arity(w, 2, 2, error) || !Slot(w[1], slot, error)) return false;
        if (w[2] != "cw" && w[2] != "ccw") return error = "turn SLOT cw|ccw", false;
        SpecificShapeRotaterScript* area = Area(slot, w[2] == "cw", error);
        if (!area) return false;
        const eng::Vec3 at = area->GetObject()->Position();
        runner.Tap(at.x, at.y);
        return true;
    });
    // A loose tile lying on a free space, as a landed tile would.
    runner.Add("tile", [](const auto& w, std::string& error) {
        int reference = 0;
        if (!Arity(w, 3, 3, error)) return false;
        EmptySpaceScript* space = Space(w[1], w[2], error);
        if (!space) return false;
        if (!Number(w[3], reference) || reference < 1)
            return error = "a value reference is a whole number, 1 or more", false;
        if (space->Occupied) return error = "that space is not free", false;
        auto* creator = Find<NextShapeCreatorScript>();
        eng::Object* o =
            eng::Templates::Create(AssetNames::Templates::SingleBlockGO, space->GetObject()->Position(), nullptr);
        auto* tile = o->GetComponent<SingleBoxScript>();
        tile->ValueReference = reference;
        tile->_SingleBoxDesignerClass = creator ? creator->_SingleBoxDesignerClass : nullptr;
        tile->DesignBlock(0);
        if (tile->SingleBlockSR) tile->SingleBlockSR->SortingOrder = SortingOrders::LandedTile;
        if (tile->ValueSR) tile->ValueSR->SortingOrder = SortingOrders::LandedTileFace;
        space->Occupied = true;
        space->SetSBSOccupying(tile);
        return true;
    });
    // Replaces a slot's shape by a catalogue member with every tile of one value.
    runner.Add("slot", [&runner](const auto& w, std::string& error) {
        int slot = 0, reference = 0, value = 1;
        if (!Arity(w, 2, 3, error) || !Slot(w[1], slot, error)) return false;
        if (!Number(w[2], reference) || reference < 0)
            return error = "a shape reference is family × 10 + member", false;
        if (w.size() == 4 && (!Number(w[3], value) || value < 1))
            return error = "a value reference is 1 or more", false;
        auto* creator = Find<NextShapeCreatorScript>();
        auto* shapes = Find<BlockShapeScript>();
        if (!creator || !shapes) return error = "no game is running", false;
        const int family = reference / 10, member = reference % 10;
        if (family >= ShapeCatalogue::FamilyCount || member >= ShapeCatalogue::MemberCount(family))
            return error = "no catalogue shape " + w[2], false;
        auto record = std::make_shared<ShapeValueIntClass>();
        record->SetShapeReference(reference);
        ShapeGrid grid = ShapeCatalogue::Grid(family, member);
        for (int x = 0; x < grid.Width(); ++x)
            for (int y = 0; y < grid.Height(); ++y)
                if (grid.At(x, y)) grid.At(x, y) = value;
        record->SetConveyorBoxSprite(shapes->GetBoxSprite(grid));
        record->SetIntValues(std::move(grid));
        auto& current = creator->_PlayableShapeScripts[static_cast<std::size_t>(slot)];
        if (current) eng::Destroy(current->GetObject());
        current.Reset();
        creator->PutShapeInSlot(slot, std::move(record),
                                creator->NextShapePlacementVecs[static_cast<std::size_t>(slot)]);
        return runner.Frames(1);
    });
}
