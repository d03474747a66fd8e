#include "game/ai/AIShapeMasks.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "game/board/ShapeGrid.h"

namespace {

struct Offset {
    int x, y;
};

// Where the square at (i, j) of a W × H grid sits after `turn` clockwise quarter turns.
Offset Turned(int turn, int i, int j, int W, int H) {
    switch (turn) {
        case 1:
            return {j, W - 1 - i};
        case 2:
            return {W - 1 - i, H - 1 - j};
        case 3:
            return {H - 1 - j, i};
        default:
            return {i, j};
    }
}

}  // namespace

AIShapeMasks::AIShapeMasks(const ShapeGrid& grid) {
    const int W = grid.Width(), H = grid.Height();
    // A turn that fits the grid has at most one square per space, so more never fit anywhere.
    std::array<Offset, AITurnMask::kMaxSquares> squares;
    int count = 0, joins = 0;
    Offset low{W, H}, high{-1, -1};
    for (int i = 0; i < W; ++i)
        for (int j = 0; j < H; ++j) {
            if (!grid.At(i, j)) continue;
            joins += (i + 1 < W && grid.At(i + 1, j)) + (j + 1 < H && grid.At(i, j + 1));
            if (count < AITurnMask::kMaxSquares) squares[static_cast<std::size_t>(count)] = {i, j};
            ++count;
            low = {std::min(low.x, i), std::min(low.y, j)};
            high = {std::max(high.x, i), std::max(high.y, j)};
        }
    perimeter = 4 * count - 2 * joins;
    if (count == 0 || count > AITurnMask::kMaxSquares) return;

    for (int turn = 0; turn < kTurns; ++turn) {
        // Each turned coordinate follows one of i and j, so two opposite corners bound the squares.
        const Offset a = Turned(turn, low.x, low.y, W, H), b = Turned(turn, high.x, high.y, W, H);
        const int reachX = std::max(a.x, b.x), reachY = std::max(a.y, b.y);
        if (reachX >= Grid::Size || reachY >= Grid::Size) continue;
        AITurnMask& mask = turns[static_cast<std::size_t>(turn)];
        mask.anchors = AIBitboard::Corner(Grid::Size - 1 - reachX, Grid::Size - 1 - reachY);
        mask.squareCount = count;
        for (int k = 0; k < count; ++k) {
            const Offset square = squares[static_cast<std::size_t>(k)];
            const Offset o = Turned(turn, square.x, square.y, W, H);
            mask.squares[static_cast<std::size_t>(k)] =
                static_cast<std::uint8_t>(AIBitboard::Bit(o.x, o.y) - AIBitboard::Bit(0, 0));
        }
    }
}
