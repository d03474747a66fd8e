#pragma once

#include "Shape.h"

// Inside both a and b (bounded by a).
inline Shape Within(Shape a, const Shape& b)
{
    const Rect bounds = a.bounds;
    return {[f = std::move(a.dist), g = b.dist](Vec2 p) { return std::max(f(p), g(p)); }, bounds};
}
