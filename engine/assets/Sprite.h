#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// A picture from an image file: its pixel size, how many pixels make a world unit, and its pivot
// (a fraction of its size from the bottom-left corner).
struct Sprite {
    int image = -1;  // AssetStore image id
    float width = 0, height = 0;
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f, 0.5f};
    float border[4] = {0, 0, 0, 0};  // left, bottom, right, top, in pixels: kept unstretched when sliced

    Vec2 WorldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};

// Every sprite of one folder, in name order.
using SpriteSet = std::vector<const Sprite*>;

}  // namespace eng
