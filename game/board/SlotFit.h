#pragma once
#include "game/board/ShapeGrid.h"

// How a shape sits in its slot: its pivot cell on the slot position, scaled so its tiles stay
// inside the slot panel.
namespace SlotFit {

// The shape's pivot cell along a side of `cells`: the middle one, the left/lower of two.
inline constexpr int Pivot(int cells) { return (cells - 1) / 2; }

// Half the drawn tile, in tile steps: the art leaves a margin inside its space.
inline constexpr float TileHalf = 0.453f;

// Bounds of the drawn tiles relative to the pivot cell's centre, in tile steps.
struct Extent {
    float left = 0, right = 0, bottom = 0, top = 0;
};
Extent TileExtent(const ShapeGrid& occupied);

// The usual slot size, shrunk where the shape would cross the panel's inset edges.
float Scale(const ShapeGrid& occupied);

}  // namespace SlotFit
