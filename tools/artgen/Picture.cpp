#include "Picture.h"

Picture::Picture(const Canvas& c)
    : width_(c.Width()), height_(c.Height()), premultiplied_(std::make_shared<std::vector<float>>())
{
    const std::vector<uint8_t> rgba = c.ToRgba8();
    premultiplied_->resize(rgba.size());
    for (size_t i = 0; i < rgba.size(); i += 4) {
        const float a = float(rgba[i + 3]) / 255.0f;
        for (size_t k = 0; k < 3; ++k)
            (*premultiplied_)[i + k] = float(rgba[i + k]) / 255.0f * a;
        (*premultiplied_)[i + 3] = a;
    }
}

Color Picture::At(Vec2 p) const
{
    const float gx = p.x - 0.5f;
    const float gy = p.y - 0.5f;
    const int x0 = int(std::floor(gx));
    const int y0 = int(std::floor(gy));
    const float fx = gx - float(x0);
    const float fy = gy - float(y0);
    float sum[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            const int x = x0 + dx;
            const int y = y0 + dy;
            if (x < 0 || y < 0 || x >= width_ || y >= height_)
                continue;
            const float w = (dx ? fx : 1.0f - fx) * (dy ? fy : 1.0f - fy);
            const float* px = &(*premultiplied_)[(size_t(y) * size_t(width_) + size_t(x)) * 4];
            for (int k = 0; k < 4; ++k)
                sum[k] += px[k] * w;
        }
    }
    if (sum[3] <= 0.0f)
        return {};
    return {sum[0] / sum[3], sum[1] / sum[3], sum[2] / sum[3], sum[3]};
}

Vec2 Placement::Apply(Vec2 p) const
{
    const Vec2 d = (p - from) * scale;
    // Screen y points down, so an anticlockwise turn on screen is clockwise in these axes.
    const float c = std::cos(angle), s = std::sin(angle);
    return to + Vec2{d.x * c + d.y * s, -d.x * s + d.y * c};
}

Vec2 Placement::Invert(Vec2 p) const
{
    const Vec2 d = p - to;
    const float c = std::cos(angle), s = std::sin(angle);
    return from + Vec2{d.x * c - d.y * s, d.x * s + d.y * c} * (1.0f / scale);
}

Shape Placed(const Shape& s, const Placement& at)
{
    const Rect b = s.bounds;
    Rect bounds{at.Apply({b.x0, b.y0}).x, at.Apply({b.x0, b.y0}).y, 0.0f, 0.0f};
    bounds.x1 = bounds.x0;
    bounds.y1 = bounds.y0;
    for (Vec2 corner : {Vec2{b.x1, b.y0}, Vec2{b.x0, b.y1}, Vec2{b.x1, b.y1}}) {
        const Vec2 q = at.Apply(corner);
        bounds = Union(bounds, Rect{q.x, q.y, q.x, q.y});
    }
    return {[f = s.dist, at](Vec2 p) { return f(at.Invert(p)) * at.scale; }, bounds};
}

void Stamp(Canvas& c, const Picture& picture, const Shape& region, const Placement& at, float alpha)
{
    c.Fill(Placed(region, at), [&](Vec2 p) {
        const Color k = picture.At(at.Invert(p));
        return WithAlpha(k, k.a * alpha);
    });
}
