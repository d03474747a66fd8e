#pragma once
#include "engine/assets/Sprite.h"
#include "game/board/ShapeGrid.h"

// One shape on its way: its valued grid, its catalogue number and the look of the belt box that
// carries it. The belt box, the slot and the playable shape share one record.
class ShapeValueIntClass {
public:
    ShapeGrid IntValues;
    int ShapeReference = 0;  // family × 10 + member; 0 for star shapes
    const eng::Sprite* ConveyorBoxSprite = nullptr;

    const ShapeGrid& GetIntValues() const { return IntValues; }
    void SetIntValues(ShapeGrid grid) { IntValues = std::move(grid); }
    int GetShapeReference() const { return ShapeReference; }
    void SetShapeReference(int reference) { ShapeReference = reference; }
    const eng::Sprite* GetConveyorBoxSprite() const { return ConveyorBoxSprite; }
    void SetConveyorBoxSprite(const eng::Sprite* sprite) { ConveyorBoxSprite = sprite; }
};
