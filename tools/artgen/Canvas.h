#pragma once

#include "Shape.h"

#include <cstdint>
#include <functional>
#include <vector>

// Straight (not premultiplied) colour, components 0..1.
struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
};

Color Hex(uint32_t rgb, float alpha = 1.0f);
Color Mix(Color a, Color b, float t);
Color WithAlpha(Color c, float alpha);

using Paint = std::function<Color(Vec2)>;

Paint Solid(Color c);
Paint Linear(Vec2 from, Vec2 to, Color c0, Color c1);
Paint Radial(Vec2 centre, float radius, Color inner, Color outer);

// RGBA float image, composited with "over"; pixel centres sit at (x + 0.5, y + 0.5), y down.
class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Paints the inside of s; `soft` is the width in pixels of the edge ramp (1 = crisp
    // anti-aliasing, large = blurred shadow or glow; must be > 0).
    void Fill(const Shape& s, const Paint& paint, float soft = 1.0f);

    // Tints the inside of s where a copy of s moved by `offset` does not reach: a top
    // highlight for offset (0, +d), a recess shadow likewise, a bottom shade for (0, -d).
    void InnerEdge(const Shape& s, Vec2 offset, float soft, Color c);

    // The picture resampled to `factor` of its size (0 < factor <= 1), each new pixel the
    // area-weighted mean of the old ones it covers.
    Canvas Scaled(float factor) const;

    std::vector<uint8_t> ToRgba8() const;

private:
    int width_;
    int height_;
    std::vector<float> premultiplied_;
};
