#pragma once

#include "Math.h"

#include <functional>
#include <vector>

// Axis-aligned box in pixels; lets fills skip pixels a shape cannot touch.
struct Rect {
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;

    Rect Grown(float d) const { return {x0 - d, y0 - d, x1 + d, y1 + d}; }
    Rect Moved(Vec2 o) const { return {x0 + o.x, y0 + o.y, x1 + o.x, y1 + o.y}; }
};

Rect Union(const Rect& a, const Rect& b);

// A signed distance field in pixels (negative inside) plus a box enclosing its inside.
struct Shape {
    std::function<float(Vec2)> dist;
    Rect bounds;
};

Shape Circle(Vec2 centre, float radius);
Shape Ellipse(Vec2 centre, Vec2 radii);
Shape RoundRect(Vec2 centre, Vec2 half, float radius);
Shape RoundRectEdges(float x0, float y0, float x1, float y1, float radius);
Shape Polygon(std::vector<Vec2> points);
// A five-pointed star, point up, between radii `inner` and `outer`.
Shape Star(Vec2 centre, float outer, float inner);
// Rounded-end stroke through the points, of half thickness `radius`.
Shape Stroke(std::vector<Vec2> points, float radius);

Shape Union(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
Shape Grow(Shape s, float d);
Shape Move(Shape s, Vec2 offset);
// Scales s by k about `centre` (distances scale with it).
Shape Scaled(Shape s, Vec2 centre, float k);
// Samples s once per pixel over `area` and answers from that grid (bilinear) inside it: for
// complex outlines drawn many times, e.g. text in several frames.
Shape Baked(const Shape& s, Rect area);
// Band of width `w` just inside the outline of s.
Shape InnerBand(Shape s, float w);

// Points along an elliptical arc; angles in radians, measured anticlockwise on screen.
std::vector<Vec2> ArcPoints(Vec2 centre, Vec2 radii, float a0, float a1, int segments);
