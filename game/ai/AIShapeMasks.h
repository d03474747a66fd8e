#pragma once
#include <array>
#include <cstdint>

#include "game/ai/AIBitboard.h"
#include "game/common/GridGeometry.h"

class ShapeGrid;

// One turn of a shape for the search: its squares as bit offsets from the anchor (the space under
// the turned grid's first element) and the anchors that keep every square on the grid.
struct AITurnMask {
    static constexpr int kMaxSquares = Grid::Size * Grid::Size;

    AIBitboard::Board anchors = 0;  // none when the turn never fits the grid
    int squareCount = 0;
    std::array<std::uint8_t, kMaxSquares> squares;  // the first squareCount are set

    // The anchors at which every square lands on a free space.
    AIBitboard::Board FittingAnchors(AIBitboard::Board free) const {
        AIBitboard::Board fits = anchors;
        for (int i = 0; i < squareCount; ++i) fits &= free >> squares[static_cast<std::size_t>(i)];
        return fits;
    }
};

// A shape's four turns (turn k after k clockwise quarter turns, as the shape's own rotations) and
// the unit edges on its outline. Built from the grid without allocating; a grid without squares
// fits nowhere, like an empty slot.
struct AIShapeMasks {
    static constexpr int kTurns = 4;

    std::array<AITurnMask, kTurns> turns;
    int perimeter = 0;

    AIShapeMasks() = default;
    explicit AIShapeMasks(const ShapeGrid& grid);
};
