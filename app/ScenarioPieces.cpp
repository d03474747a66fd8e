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
#include "game/common/GridGeometry.h"
#include "game/common/SortingOrders.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

template <class T>
T* Find() {
    return eng::World::Current().FindComponent<T>();
}

struct Cell {
    int x = 0, y = 0;
};

bool Slot(const std::string& text, int& slot, std::string& error) {
    if (NumberIn(text, 0, NextShapeCreatorScript::kSlotCount - 1, slot)) return true;
    error = "a slot is 0, 1 or 2";
    return false;
}

bool ValueReference(const std::string& text, int& reference, std::string& error) {
    if (NumberIn(text, 1, kLargestValueReference, reference)) return true;
    error = "a value reference is a whole number from 1 to " + std::to_string(kLargestValueReference);
    return false;
}

bool Coordinates(const std::string& xs, const std::string& ys, Cell& at, std::string& error) {
    if (NumberIn(xs, 0, Grid::Size - 1, at.x) && NumberIn(ys, 0, Grid::Size - 1, at.y)) return true;
    error = "a space is X Y, each 0 to " + std::to_string(Grid::Size - 1);
    return false;
}

// The grid's space, when the grid stands: it is built after the first frames and goes with the game.
EmptySpaceScript* Space(Cell at, std::string& error) {
    auto* sgs = Find<SelectabilityGuruScript>();
    EmptySpaceScript* space = sgs ? sgs->EmptySpaceSczs[at.x][at.y].get() : nullptr;
    if (!space) error = "there is no grid now";
    return space;
}

bool AllAlive(const std::vector<eng::Ref<SpecificShapeRotaterScript>>& areas) {
    if (areas.size() != static_cast<std::size_t>(NextShapeCreatorScript::kSlotCount)) return false;
    for (const auto& area : areas)
        if (!area) return false;
    return true;
}

// The slot maker with every touch area in place: they come with the first shapes and go with the game.
NextShapeCreatorScript* Slots(std::string& error) {
    auto* creator = Find<NextShapeCreatorScript>();
    const bool ready = creator && creator->_BlockShapeScript &&
                       AllAlive(creator->ClockwiseSpecificShapeRotaterScripts) &&
                       (!creator->AntiClockwiseSpecificShapeRotaterScripts ||
                        AllAlive(*creator->AntiClockwiseSpecificShapeRotaterScripts));
    if (!ready) error = "there are no slots now";
    return ready ? creator : nullptr;
}

SpecificShapeRotaterScript* Area(int slot, bool clockwise, std::string& error) {
    NextShapeCreatorScript* creator = Slots(error);
    if (!creator) return nullptr;
    const auto i = static_cast<std::size_t>(slot);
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
        Cell at;
        if (!Arity(w, 3, 3, error) || !Slot(w[1], slot, error) || !Coordinates(w[2], w[3], at, error)) return false;
        SpecificShapeRotaterScript* area = Area(slot, true, error);
        EmptySpaceScript* space = area ? Space(at, error) : nullptr;
        if (!space) return false;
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
        Cell at;
        if (!Arity(w, 3, 3, error) || !Coordinates(w[1], w[2], at, error) || !ValueReference(w[3], reference, error))
            return false;
        EmptySpaceScript* space = Space(at, error);
        if (!space) return false;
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
        if (!NumberIn(w[2], 0, ShapeCatalogue::FamilyCount * 10 - 1, reference))
            return error = "a shape reference is family × 10 + member", false;
        const int family = reference / 10, member = reference % 10;
        if (member >= ShapeCatalogue::MemberCount(family)) return error = "no catalogue shape " + w[2], false;
        if (w.size() == 4 && !ValueReference(w[3], value, error)) return false;
        NextShapeCreatorScript* creator = Slots(error);
        if (!creator) return false;
        auto record = std::make_shared<ShapeValueIntClass>();
        record->SetShapeReference(reference);
        ShapeGrid grid = ShapeCatalogue::Grid(family, member);
        for (int x = 0; x < grid.Width(); ++x)
            for (int y = 0; y < grid.Height(); ++y)
                if (grid.At(x, y)) grid.At(x, y) = value;
        record->SetConveyorBoxSprite(creator->_BlockShapeScript->GetBoxSprite(grid));
        record->SetIntValues(std::move(grid));
        auto& current = creator->_PlayableShapeScripts[static_cast<std::size_t>(slot)];
        if (current) eng::Destroy(current->GetObject());
        current.Reset();
        creator->PutShapeInSlot(slot, std::move(record),
                                creator->NextShapePlacementVecs[static_cast<std::size_t>(slot)]);
        return runner.Frames(1);
    });
}
