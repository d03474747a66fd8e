#pragma once
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "game/board/EmptySpaceScript.h"
#include "game/board/NextShapeCreatorScript.h"
#include "game/board/PlayableShapeScript.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/board/ShapeGrid.h"
#include "game/board/ShapeValueIntClass.h"
#include "game/board/SingleBoxDesignerClass.h"
#include "game/board/SingleBoxScript.h"
#include "game/common/AssetNames.h"
#include "game/common/GridGeometry.h"
#include "game/progression/SkillScalerScript.h"
#include "game/setup/BusyScript.h"
#include "support/GameFixture.h"

// A built grid in a moving game, with shapes and tiles made from hand-drawn pictures.
class PieceFixture : public GameFixture {
protected:
    static constexpr int kSummonFrames = 40;  // a summon takes 0.5 s

    explicit PieceFixture(const char* mode = "Classic") : GameFixture(mode) {
        BuildGrid();
        sgs = Get<SelectabilityGuruScript>();
        scaler = Get<SkillScalerScript>();
        scaler->GameInMotion = true;
        designer->SetUp(scaler);
    }

    // Rows from the top down, separated by " / "; "X" is a tile of `value`, "." an empty cell.
    static ShapeGrid Picture(const std::string& picture, int value = 1) {
        std::vector<std::string> rows;
        std::stringstream in(picture);
        for (std::string row; in >> row;)
            if (row != "/") rows.push_back(row);
        const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows.front().size());
        ShapeGrid grid(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                grid.At(x, y) =
                    rows[static_cast<std::size_t>(h - 1 - y)][static_cast<std::size_t>(x)] == 'X' ? value : 0;
        return grid;
    }

    // A shape flown to `slot` and settled there.
    PlayableShapeScript* Summon(ShapeGrid grid, eng::Vec3 slot = {0, 3.2f, 0}) {
        auto record = std::make_shared<ShapeValueIntClass>();
        record->SetIntValues(std::move(grid));
        auto* shape = eng::Templates::Create(AssetNames::Templates::PlayableShapeGO, eng::Vec3{0, 4, 0}, nullptr)
                          ->GetComponent<PlayableShapeScript>();
        shape->SummonPlayableShape(record, sgs, designer, Get<BusyScript>(), scaler, Get<NextShapeCreatorScript>(), 0,
                                   slot, false);
        Frames(kSummonFrames);
        return shape;
    }

    SingleBoxScript* NewTile(int value, eng::Vec3 at = {}) {
        auto* tile =
            eng::Templates::Create(AssetNames::Templates::SingleBlockGO, at, nullptr)->GetComponent<SingleBoxScript>();
        tile->ValueReference = value;
        tile->_SingleBoxDesignerClass = designer;
        tile->DesignBlock(SingleBoxDesignerClass::Standard);
        return tile;
    }

    // A tile lying on the space (x, y) as after a landing.
    SingleBoxScript* Lay(int x, int y, int value = 1) {
        EmptySpaceScript* space = At(x, y);
        SingleBoxScript* tile = NewTile(value, space->GetObject()->Position());
        space->Occupied = true;
        space->SetSBSOccupying(tile);
        return tile;
    }

    EmptySpaceScript* At(int x, int y) { return sgs->EmptySpaceSczs[x][y].get(); }
    void PointerTo(eng::Vec3 world) {
        platform.PointerToWorld(world);
        Frames(1);
    }

    SelectabilityGuruScript* sgs = nullptr;
    SkillScalerScript* scaler = nullptr;
    std::shared_ptr<SingleBoxDesignerClass> designer = std::make_shared<SingleBoxDesignerClass>();
};
