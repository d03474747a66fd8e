#pragma once
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "game/common/GridGeometry.h"

// The board in one 64-bit word for the computer player's search. Space (x, y) is bit
// 8 (x + 1) + y + 1: column by column inside a ring of guard bits that stand for the wall, so a
// neighbour is one shift away (±1 up and down, ±8 right and left) and ascending bits run x outer,
// y inner, the order in which the search visits the spaces.
namespace AIBitboard {

using Board = std::uint64_t;

inline constexpr int kColumn = 8;

constexpr int Bit(int x, int y) { return kColumn * (x + 1) + y + 1; }
constexpr int XOf(int bit) { return bit / kColumn - 1; }
constexpr int YOf(int bit) { return bit % kColumn - 1; }
constexpr Board SpaceBit(int x, int y) { return Board{1} << Bit(x, y); }

// The spaces (x, y) with x <= maxX and y <= maxY; none when either is negative.
constexpr Board Corner(int maxX, int maxY) {
    if (maxX < 0 || maxY < 0) return 0;
    if (maxX >= Grid::Size) maxX = Grid::Size - 1;
    if (maxY >= Grid::Size) maxY = Grid::Size - 1;
    const Board column = ((Board{1} << (maxY + 1)) - 1) << Bit(0, 0);
    const Board columns = (Board{1} << (kColumn * (maxX + 1))) - 1;  // one bit per column: the low bit of each byte
    return column * (columns / 0xff);
}
inline constexpr Board kSpaces = Corner(Grid::Size - 1, Grid::Size - 1);

// The spaces whose neighbour on that side is in `b`.
constexpr Board LeftIn(Board b) { return b << kColumn; }
constexpr Board RightIn(Board b) { return b >> kColumn; }
constexpr Board BelowIn(Board b) { return b << 1; }
constexpr Board AboveIn(Board b) { return b >> 1; }

constexpr int NeighboursIn(Board b, int bit) {
    return static_cast<int>((LeftIn(b) >> bit & 1) + (RightIn(b) >> bit & 1) + (BelowIn(b) >> bit & 1) +
                            (AboveIn(b) >> bit & 1));
}

// What a square set on each free space would touch, packed so that a shape's total is one add per
// square: the low byte counts its sides against the wall or a tile (the covered sides), the high
// byte those against a tile, which earn a second contact point. Zero past the last space, so that
// a turn's squares can be summed for every anchor at once.
class Touches {
public:
    static constexpr int kTileShift = 8;
    static constexpr int kAnchors = 64;
    static constexpr int kPadded = 2 * kAnchors;

    explicit Touches(Board free) {
        free &= kSpaces;
        const Board blocked = ~free;  // the guard ring is wall
        const Board tiles = kSpaces & ~free;
        for (Board rest = free; rest; rest &= rest - 1) {
            const int bit = std::countr_zero(rest);
            touches_[static_cast<std::size_t>(bit)] =
                static_cast<std::uint16_t>(NeighboursIn(blocked, bit) | NeighboursIn(tiles, bit) << kTileShift);
        }
    }

    // The touches from `offset` on: entry a is what a square `offset` bits past anchor a touches.
    const std::uint16_t* From(int offset) const { return touches_.data() + offset; }

private:
    std::array<std::uint16_t, kPadded> touches_{};
};

}  // namespace AIBitboard
