#pragma once

#include "Shape.h"

// The engine's import resolution: image pixels per world unit.
constexpr float kPixelsPerUnit = 184.0f;
// One board grid step (space to space) in world units and in image pixels.
constexpr float kGridStep = 0.6956522f;
constexpr int kSpacePixels = 128;

// Maps world units (y up, origin at the image centre) to image pixels (y down).
struct WorldFrame {
    float halfWidth;  // world units
    float halfHeight; // world units

    int PixelWidth() const { return int(std::lround(2.0f * halfWidth * kPixelsPerUnit)); }
    int PixelHeight() const { return int(std::lround(2.0f * halfHeight * kPixelsPerUnit)); }
    Vec2 P(float x, float y) const { return {(x + halfWidth) * kPixelsPerUnit, (halfHeight - y) * kPixelsPerUnit}; }
    static float L(float units) { return units * kPixelsPerUnit; }

    // Rounded box from world edges, corner radius in world units.
    Shape Box(float x0, float y0, float x1, float y1, float radius) const
    {
        const Vec2 a = P(x0, y0);
        const Vec2 b = P(x1, y1);
        return RoundRectEdges(a.x, a.y, b.x, b.y, L(radius));
    }
    Shape Disc(float x, float y, float radius) const { return Circle(P(x, y), L(radius)); }
};
