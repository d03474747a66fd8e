#pragma once

#include "Canvas.h"

#include <memory>
#include <vector>

// A finished canvas kept as premultiplied pixels, to paint moved, turned or scaled copies of it.
class Picture {
public:
    explicit Picture(const Canvas& c);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Bilinear sample at p (pixel units, y down); transparent outside.
    Color At(Vec2 p) const;

private:
    int width_;
    int height_;
    std::shared_ptr<std::vector<float>> premultiplied_;
};

// Where a part of a picture goes: turned by `angle` (radians, anticlockwise on screen) and scaled
// by `scale` about `from`, which lands on `to`.
struct Placement {
    Vec2 from;
    Vec2 to;
    float angle = 0.0f;
    float scale = 1.0f;

    Vec2 Apply(Vec2 p) const;
    Vec2 Invert(Vec2 p) const;
};

Shape Placed(const Shape& s, const Placement& at);

// Paints `region` of the picture (a shape in the picture's pixels) onto c at `at`, with alpha.
void Stamp(Canvas& c, const Picture& picture, const Shape& region, const Placement& at, float alpha = 1.0f);
