#include "platform/sdl/QuadCopy.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace eng {

namespace {

// Corners within this many pixels of a rectangle's make one; a sprite's own transform is a
// rectangle up to rounding.
constexpr float kSlackPixels = 0.05f;
// Turns smaller than this draw unturned: the turning copy is slower and resamples.
constexpr double kUprightDegrees = 0.01;

float Length(SDL_FPoint v) { return std::hypot(v.x, v.y); }

int ToPixel(float texture, int side) {
    return static_cast<int>(std::lround(std::clamp(texture, 0.f, 1.f) * static_cast<float>(side)));
}

}  // namespace

std::optional<QuadCopy> QuadAsCopy(const SDL_FPoint corners[4], UvRect uv, int textureWidth, int textureHeight) {
    QuadCopy copy;
    SDL_FPoint bl = corners[0], br = corners[1], tr = corners[2], tl = corners[3];
    const auto minus = [](SDL_FPoint a, SDL_FPoint b) { return SDL_FPoint{a.x - b.x, a.y - b.y}; };
    // With y down an upright quad turns clockwise from its bottom edge to its left; a mirrored one
    // (a negative scale) the other way, and is drawn as its mirror image flipped.
    if (const SDL_FPoint across = minus(br, bl), up = minus(tl, bl); across.x * up.y - across.y * up.x > 0) {
        std::swap(bl, br);
        std::swap(tl, tr);
        std::swap(uv.u0, uv.u1);
    }
    const SDL_FPoint across = minus(br, bl), up = minus(tl, bl);
    const float width = Length(across), height = Length(up);
    if (width < kSlackPixels || height < kSlackPixels) return std::nullopt;
    const SDL_FPoint far{bl.x + across.x + up.x, bl.y + across.y + up.y};
    const bool square = std::fabs(across.x * up.x + across.y * up.y) <= kSlackPixels * std::max(width, height);
    if (!square || Length(minus(far, tr)) > kSlackPixels) return std::nullopt;

    int flip = SDL_FLIP_NONE;
    if (uv.u0 > uv.u1) {
        std::swap(uv.u0, uv.u1);
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (uv.v0 > uv.v1) {
        std::swap(uv.v0, uv.v1);
        flip |= SDL_FLIP_VERTICAL;
    }
    const int sx = ToPixel(uv.u0, textureWidth), sy = ToPixel(uv.v0, textureHeight);
    copy.source = {sx, sy, ToPixel(uv.u1, textureWidth) - sx, ToPixel(uv.v1, textureHeight) - sy};
    if (copy.source.w <= 0 || copy.source.h <= 0) return std::nullopt;
    copy.flip = static_cast<SDL_RendererFlip>(flip);

    copy.degrees = std::atan2(across.y, across.x) * 180 / std::numbers::pi;
    if (std::fabs(copy.degrees) < kUprightDegrees) copy.degrees = 0;
    // Edges on whole pixels, so that sprites side by side meet without a gap or an overlap.
    const float cx = (bl.x + tr.x) / 2, cy = (bl.y + tr.y) / 2;
    const float x0 = std::round(cx - width / 2), y0 = std::round(cy - height / 2);
    copy.target = {x0, y0, std::round(cx + width / 2) - x0, std::round(cy + height / 2) - y0};
    if (copy.target.w <= 0 || copy.target.h <= 0) return std::nullopt;
    return copy;
}

bool ClipCopy(QuadCopy& copy, int width, int height) {
    // One axis: the target from `at` over `length` within [0, side), the source from `from` over
    // `span` (mirrored: the target's start shows the source's end).
    const auto clip = [](float& at, float& length, int& from, int& span, int side, bool mirrored) {
        const float start = std::max(at, 0.f), end = std::min(at + length, static_cast<float>(side));
        if (end <= start) return false;
        if (start == at && end == at + length) return true;
        const float perPixel = static_cast<float>(span) / length;
        const float cutBefore = (mirrored ? at + length - end : start - at) * perPixel;
        const float kept = (end - start) * perPixel;
        const int first = from + static_cast<int>(std::lround(cutBefore));
        const int last = from + static_cast<int>(std::lround(cutBefore + kept));
        if (last <= first) return false;
        from = first;
        span = last - first;
        at = start;
        length = end - start;
        return true;
    };
    return clip(copy.target.x, copy.target.w, copy.source.x, copy.source.w, width, copy.flip & SDL_FLIP_HORIZONTAL) &&
           clip(copy.target.y, copy.target.h, copy.source.y, copy.source.h, height, copy.flip & SDL_FLIP_VERTICAL);
}

}  // namespace eng
