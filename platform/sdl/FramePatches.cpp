/*
 * Compares a frame with its flip-book's first frame square by square and packs the squares that
 * differ into one new surface. PatchesOver first turns away pairs whose bytes cannot be compared
 * directly, then collects the squares SquareDiffers reports, and only then sizes the surface and
 * has CopyWithBorder fill it. Neither input surface is changed or freed here.
 */
#include "platform/sdl/FramePatches.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace eng {

namespace {

const Uint8* Row(const SDL_Surface* s, int y) { return static_cast<const Uint8*>(s->pixels) + y * s->pitch; }

bool SquareDiffers(const SDL_Surface* a, const SDL_Surface* b, const SDL_Rect& r) {
    const std::size_t bytes = static_cast<std::size_t>(r.w) * 4;
    for (int y = r.y; y < r.y + r.h; ++y) {
        const Uint8* pa = Row(a, y) + r.x * 4;
        const Uint8* pb = Row(b, y) + r.x * 4;
        // Equal rows are passed over whole; only a row with some difference is checked byte by
        // byte against the tolerance.
        if (std::memcmp(pa, pb, bytes) == 0) continue;
        for (std::size_t i = 0; i < bytes; ++i)
            if (std::abs(pa[i] - pb[i]) > kPatchTolerance) return true;
    }
    return false;
}

// The square with its border, copied into the patches picture; the border repeats the frame's
// edge where the square is at it.
void CopyWithBorder(const SDL_Surface* frame, const FramePatch& patch, SDL_Surface* into) {
    for (int dy = -kPatchBorder; dy < patch.at.h + kPatchBorder; ++dy) {
        // Inside the frame the border holds the neighbouring squares' real pixels. At the top
        // edge, dy -2 and -1 both read row 0.
        const int sy = std::clamp(patch.at.y + dy, 0, frame->h - 1);
        Uint8* out = static_cast<Uint8*>(into->pixels) + (patch.inPatches.y + dy) * into->pitch;
        for (int dx = -kPatchBorder; dx < patch.at.w + kPatchBorder; ++dx) {
            const int sx = std::clamp(patch.at.x + dx, 0, frame->w - 1);
            std::memcpy(out + (patch.inPatches.x + dx) * 4, Row(frame, sy) + sx * 4, 4);
        }
    }
}

}  // namespace

bool FullyOpaque(const SDL_Surface* s) {
    if (s->format->BytesPerPixel != 4) return false;
    const Uint32 alpha = s->format->Amask;
    // A format without an alpha mask cannot be see-through.
    if (alpha == 0) return true;
    for (int y = 0; y < s->h; ++y) {
        const Uint8* row = Row(s, y);
        for (int x = 0; x < s->w; ++x) {
            Uint32 p;
            std::memcpy(&p, row + x * 4, 4);
            if ((p & alpha) != alpha) return false;
        }
    }
    return true;
}

bool PatchesOver(SDL_Surface* frame, SDL_Surface* first, FramePatches& out) {
    out = {};
    if (!frame || !first || frame->w != first->w || frame->h != first->h ||
        frame->format->format != first->format->format || frame->format->BytesPerPixel != 4 || SDL_MUSTLOCK(frame) ||
        SDL_MUSTLOCK(first) || !FullyOpaque(frame) || !FullyOpaque(first))
        return false;
    std::vector<FramePatch> patches;
    int squares = 0;
    for (int y = 0; y < frame->h; y += kPatchSide)
        for (int x = 0; x < frame->w; x += kPatchSide) {
            ++squares;
            // Squares at the right and bottom edges may be smaller: a frame 40 wide is cut into
            // 16, 16 and 8.
            const SDL_Rect r{x, y, std::min(kPatchSide, frame->w - x), std::min(kPatchSide, frame->h - y)};
            if (SquareDiffers(frame, first, r)) patches.push_back({r, {0, 0}});
        }
    if (patches.size() * 2 > static_cast<std::size_t>(squares)) return false;
    // Success without a surface: the first frame alone shows this one.
    if (patches.empty()) return true;
    // Side by side in a grid of cells as close to square as the count allows.
    constexpr int kCell = kPatchSide + 2 * kPatchBorder;
    // Five patches take 3 columns (the root, 2.24, rounded up) and (5 + 3 - 1) / 3 = 2 rows.
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(patches.size()))));
    const int rows = (static_cast<int>(patches.size()) + columns - 1) / columns;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, columns * kCell, rows * kCell, 32, frame->format->format);
    if (!surface) return false;
    for (std::size_t i = 0; i < patches.size(); ++i) {
        const int cell = static_cast<int>(i);
        // Cells are 20 pixels wide and high: with 3 columns, patch 4 falls in column 1 of row 1,
        // its top-left at (22, 22).
        patches[i].inPatches = {cell % columns * kCell + kPatchBorder, cell / columns * kCell + kPatchBorder};
        CopyWithBorder(frame, patches[i], surface);
    }
    out.surface = surface;
    out.patches = std::move(patches);
    return true;
}

}  // namespace eng
