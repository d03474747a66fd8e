#include "Canvas.h"

#include <algorithm>
#include <cmath>

Color Hex(uint32_t rgb, float alpha)
{
    return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f, float(rgb & 0xFF) / 255.0f,
            alpha};
}

Color Mix(Color a, Color b, float t)
{
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Color WithAlpha(Color c, float alpha)
{
    c.a = alpha;
    return c;
}

Paint Solid(Color c)
{
    return [c](Vec2) { return c; };
}

Paint Linear(Vec2 from, Vec2 to, Color c0, Color c1)
{
    const Vec2 axis = to - from;
    const float invLen2 = 1.0f / Dot(axis, axis);
    return [=](Vec2 p) { return Mix(c0, c1, Clamp01(Dot(p - from, axis) * invLen2)); };
}

Paint Radial(Vec2 centre, float radius, Color inner, Color outer)
{
    return [=](Vec2 p) { return Mix(inner, outer, Clamp01(Length(p - centre) / radius)); };
}

// Coverage of a pixel whose centre lies at signed distance d, for an edge ramp `soft` wide.
static float Coverage(float d, float soft)
{
    return SmoothStep(0.0f, 1.0f, 0.5f - d / soft);
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), premultiplied_(size_t(width) * size_t(height) * 4, 0.0f)
{
}

void Canvas::Fill(const Shape& s, const Paint& paint, float soft)
{
    // Work in blocks: one distance sample at a block's centre proves it wholly outside (skip)
    // or wholly inside (no per-pixel distance). The slack allows for fields that are only
    // approximately distances.
    constexpr int kBlock = 8;
    const float slack = 1.5f * float(kBlock) * 0.7072f + soft * 0.5f + 1.0f;
    const Rect r = s.bounds.Grown(soft * 0.5f + 1.0f);
    const int x0 = std::max(0, int(std::floor(r.x0)));
    const int y0 = std::max(0, int(std::floor(r.y0)));
    const int x1 = std::min(width_, int(std::ceil(r.x1)));
    const int y1 = std::min(height_, int(std::ceil(r.y1)));
    for (int by = y0; by < y1; by += kBlock) {
        for (int bx = x0; bx < x1; bx += kBlock) {
            const int ex = std::min(bx + kBlock, x1);
            const int ey = std::min(by + kBlock, y1);
            const float centreDist = s.dist({float(bx + ex) * 0.5f, float(by + ey) * 0.5f});
            if (centreDist > slack)
                continue;
            const bool inside = centreDist < -slack;
            for (int y = by; y < ey; ++y) {
                float* px = &premultiplied_[(size_t(y) * size_t(width_) + size_t(bx)) * 4];
                for (int x = bx; x < ex; ++x, px += 4) {
                    const Vec2 p{float(x) + 0.5f, float(y) + 0.5f};
                    const float cov = inside ? 1.0f : Coverage(s.dist(p), soft);
                    if (cov <= 0.0f)
                        continue;
                    const Color c = paint(p);
                    const float a = Clamp01(c.a * cov);
                    const float keep = 1.0f - a;
                    px[0] = c.r * a + px[0] * keep;
                    px[1] = c.g * a + px[1] * keep;
                    px[2] = c.b * a + px[2] * keep;
                    px[3] = a + px[3] * keep;
                }
            }
        }
    }
}

void Canvas::InnerEdge(const Shape& s, Vec2 offset, float soft, Color c)
{
    const Shape moved = Move(s, offset);
    // Deep inside the moved copy the tint is zero; cutting that out lets Fill skip it.
    const Shape region = Subtract(s, Grow(moved, -(soft * 0.5f + 1.0f)));
    Fill(region, [&](Vec2 p) { return WithAlpha(c, c.a * (1.0f - Coverage(moved.dist(p), soft))); });
}

namespace {

// One output pixel's share of the input pixels along one axis: [first, first + weights.size()).
struct Span {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Span> AreaSpans(int from, int to) {
    const float step = float(from) / float(to);
    std::vector<Span> spans(static_cast<size_t>(to));
    for (int i = 0; i < to; ++i) {
        const float x0 = float(i) * step;
        const float x1 = std::min(float(from), x0 + step);
        Span& s = spans[size_t(i)];
        s.first = int(std::floor(x0));
        for (int k = s.first; k < from && float(k) < x1; ++k)
            s.weights.push_back((std::min(x1, float(k + 1)) - std::max(x0, float(k))) / step);
    }
    return spans;
}

}  // namespace

Canvas Canvas::Scaled(float factor) const {
    const int w = std::max(1, int(std::lround(float(width_) * factor)));
    const int h = std::max(1, int(std::lround(float(height_) * factor)));
    const std::vector<Span> across = AreaSpans(width_, w);
    const std::vector<Span> down = AreaSpans(height_, h);
    // Across first into a narrow full-height picture, then down; premultiplied, so edges keep
    // their colour.
    std::vector<float> narrow(size_t(w) * size_t(height_) * 4, 0.0f);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < w; ++x) {
            const Span& s = across[size_t(x)];
            float* o = &narrow[(size_t(y) * size_t(w) + size_t(x)) * 4];
            for (size_t k = 0; k < s.weights.size(); ++k) {
                const float* i = &premultiplied_[(size_t(y) * size_t(width_) + size_t(s.first) + k) * 4];
                for (int c = 0; c < 4; ++c) o[c] += i[c] * s.weights[k];
            }
        }
    Canvas out(w, h);
    for (int y = 0; y < h; ++y) {
        const Span& s = down[size_t(y)];
        for (int x = 0; x < w; ++x) {
            float* o = &out.premultiplied_[(size_t(y) * size_t(w) + size_t(x)) * 4];
            for (size_t k = 0; k < s.weights.size(); ++k) {
                const float* i = &narrow[((size_t(s.first) + k) * size_t(w) + size_t(x)) * 4];
                for (int c = 0; c < 4; ++c) o[c] += i[c] * s.weights[k];
            }
        }
    }
    return out;
}

std::vector<uint8_t> Canvas::ToRgba8() const
{
    std::vector<uint8_t> out(premultiplied_.size());
    auto toByte = [](float v) { return uint8_t(Clamp01(v) * 255.0f + 0.5f); };
    for (size_t i = 0; i < premultiplied_.size(); i += 4) {
        const float a = premultiplied_[i + 3];
        const float inv = a > 0.0f ? 1.0f / a : 0.0f;
        out[i + 0] = toByte(premultiplied_[i + 0] * inv);
        out[i + 1] = toByte(premultiplied_[i + 1] * inv);
        out[i + 2] = toByte(premultiplied_[i + 2] * inv);
        out[i + 3] = toByte(a);
    }
    return out;
}
