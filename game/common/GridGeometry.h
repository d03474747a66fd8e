#pragma once
#include "engine/core/Math.h"

// The game's art grid: 46 pixels per world unit. Positions given in art pixels read as ArtPixels(px).
inline constexpr float kArtPixelsPerUnit = 46.f;
inline constexpr float ArtPixels(float pixels) { return pixels / kArtPixelsPerUnit; }

// Where things sit on the 6 × 6 board (a space is 32 art pixels wide).
namespace Grid {
inline constexpr int Size = 6;
inline constexpr float Step = 0.6956522f;      // 32/46
inline constexpr float HalfStep = 0.3478261f;  // 8/23
inline constexpr float Left = 1.7391305f;      // 80/46
inline constexpr float RowOffset = 0.522f;

inline constexpr bool OnGrid(int x, int y) { return x >= 0 && x < Size && y >= 0 && y < Size; }
// World position of space (x, y) with the board at its starting place.
inline constexpr eng::Vec3 SpacePosition(int x, int y) {
    return {Step * x - Left, Step * y - Left - RowOffset, 0};
}
}  // namespace Grid
