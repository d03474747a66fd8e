#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/board/ShapeGrid.h"
#include "game/board/ShapeValueIntClass.h"
#include "game/common/GridGeometry.h"

class SelectabilityGuruScript;
class SingleBoxDesignerClass;
class SingleBoxScript;
class BusyScript;
class SkillScalerScript;
class NextShapeCreatorScript;
class EmptySpaceScript;
struct AIPieceDetermineClass;

// The tile objects of a shape, indexed [X, Y] like its ShapeGrid; empty where there is no tile.
class TileGrid {
public:
    TileGrid() = default;
    TileGrid(int width, int height)
        : width_(width), height_(height), cells_(static_cast<std::size_t>(width * height)) {}
    int Width() const { return width_; }
    int Height() const { return height_; }
    eng::Ref<SingleBoxScript>& At(int x, int y) { return cells_[static_cast<std::size_t>(x * height_ + y)]; }
    const eng::Ref<SingleBoxScript>& At(int x, int y) const {
        return cells_[static_cast<std::size_t>(x * height_ + y)];
    }

private:
    int width_ = 0, height_ = 0;
    std::vector<eng::Ref<SingleBoxScript>> cells_;
};

// A grid turned a quarter: clockwise the cell at (x, y) goes to (y, W - 1 - x), anticlockwise to
// (H - 1 - y, x).
template <class Grid>
Grid QuarterTurned(const Grid& old, bool ClockWise) {
    const int w = old.Width(), h = old.Height();
    Grid turned(h, w);
    for (int x = 0; x < h; ++x)
        for (int y = 0; y < w; ++y) turned.At(x, y) = ClockWise ? old.At(w - 1 - y, x) : old.At(y, h - 1 - x);
    return turned;
}

// A shape offered in a slot under the board: builds its tiles, flies to its slot, is dragged onto
// the grid by way of the slot's touch areas, and turns a quarter when it comes back.
class PlayableShapeScript : public eng::Component {
public:
    static constexpr float kSummonTime = 0.5f;
    static constexpr float kPickUpTime = 0.0625f;
    static constexpr float kTileFadeTime = 0.125f;

    eng::Object* PlayableShapeTrans = nullptr;
    eng::Ref<SelectabilityGuruScript> SGS;
    std::shared_ptr<SingleBoxDesignerClass> SBDC;
    eng::Ref<BusyScript> _BusyScript;
    eng::Ref<SkillScalerScript> _SkillScalerScript;
    eng::Ref<NextShapeCreatorScript> _NextShapeCreatorScript;
    std::shared_ptr<ShapeValueIntClass> _ShapeValueIntClass;
    bool Upgraded = false;
    eng::Vec3 ReturningVec;
    eng::Vec3 SizeVec;
    float SpaceBetweenFloat = Grid::Step;
    ShapeGrid OccupiedBools;  // 1 where a tile is
    TileGrid SingleBlockSczs;
    int CentralX = 0, CentralY = 0;
    int NumberOfSquares = 0;
    int ArrayNumber = 0;
    int ShapeType = 0;
    bool Busy = false;
    bool Rotating = false;

    void Awake() override;

    void SummonPlayableShape(std::shared_ptr<ShapeValueIntClass> shapeValueIntClass,
                             SelectabilityGuruScript* selectabilityGuruScript,
                             std::shared_ptr<SingleBoxDesignerClass> singleBoxDesignerClass, BusyScript* busyScript,
                             SkillScalerScript* skillScalerScript, NextShapeCreatorScript* nextShapeCreatorScript,
                             int shapeType, eng::Vec3 VecToMoveTo, bool MakeItSmall);
    // Picked up from a touch area: a drag that lands, or a return with a quarter turn.
    void MoveToMouseThenRotate(bool ClockWise);
    void RotateShape(bool ClockWise);
    void InstantRotateShape(bool ClockWise);
    // The occupied grid as it is and after one, two and three clockwise quarter turns.
    std::array<ShapeGrid, 4> GetBoolRotations() const;
    void MoveSingleBlockToSpace(int SingleBlockX, int SingleBlockY, EmptySpaceScript* ess);
    void AIMoveToSpot(const AIPieceDetermineClass& aIPieceDetermineClass, float MoveSpeed);

    int GetShapeReference() const { return _ShapeValueIntClass ? _ShapeValueIntClass->GetShapeReference() : 0; }
    const ShapeGrid& GetValueInts() const { return _ShapeValueIntClass->IntValues; }
    void SetValueInts(ShapeGrid grid) { _ShapeValueIntClass->SetIntValues(std::move(grid)); }
    SingleBoxScript* GetSingleBlockScript(int X, int Y) const { return SingleBlockSczs.At(X, Y).get(); }
    void SetSingleBlockScript(int X, int Y, SingleBoxScript* tile);
    void SetSingleBlockScripts(TileGrid grid) { SingleBlockSczs = std::move(grid); }
    eng::Object* GetTrans() const { return PlayableShapeTrans; }
    eng::Vec3 GetReturningVec() const { return ReturningVec; }
    int GetShapeType() const { return ShapeType; }
    void SetUpgraded() { Upgraded = true; }
    bool GetUpgradedBool() const { return Upgraded; }

    // Where the tile of cell (X, Y) sits within the shape.
    eng::Vec3 CellLocalPosition(int X, int Y) const;

private:
    eng::Routine SummonPlayableShapeRoutine(eng::Vec3 VecToMoveTo);
    eng::Routine MoveToMouseRoutine(bool ClockWise);
    eng::Routine RotateShapeRoutine(bool ClockWise);
    eng::Routine AIMoveToSpotRoutine(eng::Vec3 target, eng::Ref<EmptySpaceScript> ess, float MoveSpeed);
    eng::Routine ReturnAndTurnRoutine(bool ClockWise);
    void TurnGrids(bool ClockWise);
    // The grids turn a quarter and every tile goes to its new cell, gliding there or at once.
    void TurnAndReseatTiles(bool ClockWise, bool glide);
    void ComputePivot();
    void SetSingleSpriteGlobdules();
    void SetGlobdulesIfOn();
    void ForEachTile(void (SingleBoxScript::*action)());
    bool InMotion() const;
    void MakeShapeSound(int SoundType) const;
};
