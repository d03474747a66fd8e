#pragma once
#include <SDL.h>

#include <vector>

namespace eng {

// Where a flip-book frame differs from the flip-book's first frame: squares of the frame, in its
// decoded pixels, each copied into one picture side by side with a border of the frame's own
// neighbours. The frame is drawn as the first frame with these squares over it, each reaching one
// pixel into its border: linear filtering blends the first frame's pixels a pixel beyond a square's
// edge, and the border's outer ring is what the drawn edge itself blends with. A looping backdrop
// whose frames differ only where stars twinkle then holds one whole picture instead of one per
// frame.
struct FramePatch {
    SDL_Rect at;          // in the frame
    SDL_Point inPatches;  // its top-left in the patches picture, inside the border
};

struct FramePatches {
    SDL_Surface* surface = nullptr;  // owned by the caller; null when there is no patch
    std::vector<FramePatch> patches;
};

// Squares of this many pixels are compared.
inline constexpr int kPatchSide = 16;
inline constexpr int kPatchBorder = 2;
inline constexpr int kPatchDrawnBorder = 1;
// A square counts as unchanged while every channel of every pixel is this close to the first
// frame's: the frames' own dithering differs by a step or two, which does not show.
inline constexpr int kPatchTolerance = 3;

// Whether every pixel is opaque: only opaque frames are kept as patches (a see-through one would
// show its first frame through).
bool FullyOpaque(const SDL_Surface* s);

// Whether `frame` is better kept as patches over `first`: both opaque, of one size and pixel
// format, and at most half of the squares differing. `out` is left empty otherwise, and when the
// surface for the patches cannot be made.
bool PatchesOver(SDL_Surface* frame, SDL_Surface* first, FramePatches& out);

}  // namespace eng
