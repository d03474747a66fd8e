#include "Shape.h"

#include "Math.h"

#include <limits>
#include <memory>
#include <utility>

Rect Union(const Rect& a, const Rect& b)
{
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

static Rect BoundsOf(const std::vector<Vec2>& points)
{
    constexpr float big = std::numeric_limits<float>::max();
    Rect r{big, big, -big, -big};
    for (Vec2 p : points)
        r = Union(r, Rect{p.x, p.y, p.x, p.y});
    return r;
}

// Distance from p to the segment a-b.
static float SegmentDistance(Vec2 p, Vec2 a, Vec2 b)
{
    const Vec2 ab = b - a;
    const Vec2 ap = p - a;
    const float len2 = Dot(ab, ab);
    const float t = len2 > 0.0f ? Clamp01(Dot(ap, ab) / len2) : 0.0f;
    return Length(ap - ab * t);
}

Shape Circle(Vec2 centre, float radius)
{
    return {[=](Vec2 p) { return Length(p - centre) - radius; },
            Rect{centre.x, centre.y, centre.x, centre.y}.Grown(radius)};
}

Shape Ellipse(Vec2 centre, Vec2 radii)
{
    // First-order approximation; accurate near the outline, which is all anti-aliasing needs.
    return {[=](Vec2 p) {
                const Vec2 q = p - centre;
                const float k0 = Length({q.x / radii.x, q.y / radii.y});
                const float k1 = Length({q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)});
                return k1 > 0.0f ? k0 * (k0 - 1.0f) / k1 : -std::min(radii.x, radii.y);
            },
            Rect{centre.x - radii.x, centre.y - radii.y, centre.x + radii.x, centre.y + radii.y}};
}

Shape RoundRect(Vec2 centre, Vec2 half, float radius)
{
    return {[=](Vec2 p) {
                const float qx = std::abs(p.x - centre.x) - half.x + radius;
                const float qy = std::abs(p.y - centre.y) - half.y + radius;
                const float outside = Length({std::max(qx, 0.0f), std::max(qy, 0.0f)});
                return outside + std::min(std::max(qx, qy), 0.0f) - radius;
            },
            Rect{centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y}};
}

Shape RoundRectEdges(float x0, float y0, float x1, float y1, float radius)
{
    return RoundRect({(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}, {std::abs(x1 - x0) * 0.5f, std::abs(y1 - y0) * 0.5f},
                     radius);
}

Shape Star(Vec2 centre, float outer, float inner)
{
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = kPi * 0.5f + kPi * float(i) / 5.0f;
        const float r = i % 2 == 0 ? outer : inner;
        pts.push_back({centre.x + std::cos(a) * r, centre.y - std::sin(a) * r});
    }
    return Polygon(std::move(pts));
}

Shape Polygon(std::vector<Vec2> points)
{
    const Rect bounds = BoundsOf(points);
    return {[pts = std::move(points)](Vec2 p) {
                float best = std::numeric_limits<float>::max();
                bool inside = false;
                for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                    const Vec2 a = pts[j];
                    const Vec2 b = pts[i];
                    best = std::min(best, SegmentDistance(p, a, b));
                    // Even-odd crossing test on a ray towards +x.
                    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
                        inside = !inside;
                }
                return inside ? -best : best;
            },
            bounds};
}

Shape Stroke(std::vector<Vec2> points, float radius)
{
    const Rect bounds = BoundsOf(points).Grown(radius);
    return {[pts = std::move(points), radius](Vec2 p) {
                float best = Length(p - pts.front());
                for (size_t i = 1; i < pts.size(); ++i)
                    best = std::min(best, SegmentDistance(p, pts[i - 1], pts[i]));
                return best - radius;
            },
            bounds};
}

Shape Union(Shape a, Shape b)
{
    const Rect bounds = Union(a.bounds, b.bounds);
    return {[a = std::move(a.dist), b = std::move(b.dist)](Vec2 p) { return std::min(a(p), b(p)); }, bounds};
}

Shape Subtract(Shape a, Shape b)
{
    const Rect bounds = a.bounds;
    return {[a = std::move(a.dist), b = std::move(b.dist)](Vec2 p) { return std::max(a(p), -b(p)); }, bounds};
}

Shape Grow(Shape s, float d)
{
    const Rect bounds = s.bounds.Grown(d);
    return {[f = std::move(s.dist), d](Vec2 p) { return f(p) - d; }, bounds};
}

Shape Move(Shape s, Vec2 offset)
{
    const Rect bounds = s.bounds.Moved(offset);
    return {[f = std::move(s.dist), offset](Vec2 p) { return f(p - offset); }, bounds};
}

Shape Scaled(Shape s, Vec2 centre, float k)
{
    const Rect b = s.bounds;
    const Rect bounds{centre.x + (b.x0 - centre.x) * k, centre.y + (b.y0 - centre.y) * k,
                      centre.x + (b.x1 - centre.x) * k, centre.y + (b.y1 - centre.y) * k};
    return {[f = std::move(s.dist), centre, k](Vec2 p) { return f(centre + (p - centre) * (1.0f / k)) * k; }, bounds};
}

Shape Baked(const Shape& s, Rect area)
{
    const int w = int(std::ceil(area.x1 - area.x0)) + 1;
    const int h = int(std::ceil(area.y1 - area.y0)) + 1;
    auto grid = std::make_shared<std::vector<float>>(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            (*grid)[size_t(y) * size_t(w) + size_t(x)] = s.dist({area.x0 + float(x), area.y0 + float(y)});
    return {[grid, area, w, h, far = s.dist](Vec2 p) {
                const float gx = p.x - area.x0;
                const float gy = p.y - area.y0;
                if (gx < 0.0f || gy < 0.0f || gx >= float(w - 1) || gy >= float(h - 1))
                    return far(p);
                const int x = int(gx);
                const int y = int(gy);
                const float fx = gx - float(x);
                const float fy = gy - float(y);
                const float* row = &(*grid)[size_t(y) * size_t(w) + size_t(x)];
                const float top = Lerp(row[0], row[1], fx);
                const float bottom = Lerp(row[w], row[w + 1], fx);
                return Lerp(top, bottom, fy);
            },
            s.bounds};
}

Shape InnerBand(Shape s, float w)
{
    const Rect bounds = s.bounds;
    return {[f = std::move(s.dist), w](Vec2 p) {
                const float d = f(p);
                return std::max(d, -(d + w));
            },
            bounds};
}

std::vector<Vec2> ArcPoints(Vec2 centre, Vec2 radii, float a0, float a1, int segments)
{
    std::vector<Vec2> pts;
    pts.reserve(segments + 1);
    for (int i = 0; i <= segments; ++i) {
        const float a = Lerp(a0, a1, float(i) / float(segments));
        pts.push_back({centre.x + std::cos(a) * radii.x, centre.y - std::sin(a) * radii.y});
    }
    return pts;
}
