#pragma once
#include <SDL.h>

#include <optional>

#include "platform/sdl/SdlDraw.h"

namespace eng {

// A textured quad as one texture copy: SDL's software renderer copies rectangles, turned and
// mirrored, far faster than it fills triangles.
struct QuadCopy {
    SDL_Rect source{};   // in texture pixels
    SDL_FRect target{};  // in output pixels, on whole pixels, before turning about its centre
    double degrees = 0;  // clockwise on screen
    SDL_RendererFlip flip = SDL_FLIP_NONE;
};

// The copy that draws a quad (corners bottom-left, bottom-right, top-right, top-left, y down) of a
// texture of the given size, or nothing when the quad is no rectangle (sheared or collapsed).
std::optional<QuadCopy> QuadAsCopy(const SDL_FPoint corners[4], UvRect uv, int textureWidth, int textureHeight);

// Cuts an upright copy to the part inside a width by height output, its source with it (to the
// nearest texture pixel): false when nothing of it is inside.
bool ClipCopy(QuadCopy& copy, int width, int height);

}  // namespace eng
