#pragma once
#include <algorithm>
#include <cmath>

namespace eng {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator*(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    constexpr Vec2 xy() const { return {x, y}; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    // 0xRRGGBB with a separate alpha, for art-direction constants.
    static constexpr Color Hex(unsigned rgb, float a = 1) {
        return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, a};
    }
};

inline constexpr float Lerp(float a, float b, float u) { return a * (1 - u) + b * u; }
inline constexpr Vec3 Lerp(Vec3 a, Vec3 b, float u) { return a * (1 - u) + b * u; }
inline constexpr Color Lerp(Color a, Color b, float u) {
    return {Lerp(a.r, b.r, u), Lerp(a.g, b.g, u), Lerp(a.b, b.b, u), Lerp(a.a, b.a, u)};
}

// Column-major 2D affine transform with z carried along: enough for an orthographic 2D scene.
// Rotations about x and y are shown as a squash of the other axis (a card flip reads right).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1;  // x' = a*x + c*y + tx ; y' = b*x + d*y + ty
    float tx = 0, ty = 0, tz = 0;
    float sz = 1;

    static Affine TRS(Vec3 t, Vec3 eulerDegrees, Vec3 s) {
        // Most nodes are never turned: skip the trigonometry for them.
        if (eulerDegrees == Vec3{}) return {s.x, 0, 0, s.y, t.x, t.y, t.z, s.z};
        constexpr float kRad = 3.14159265358979f / 180.f;
        const float cz = std::cos(eulerDegrees.z * kRad), snz = std::sin(eulerDegrees.z * kRad);
        const float fx = s.x * std::cos(eulerDegrees.y * kRad);
        const float fy = s.y * std::cos(eulerDegrees.x * kRad);
        return {cz * fx, snz * fx, -snz * fy, cz * fy, t.x, t.y, t.z, s.z};
    }
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty, sz * o.tz + tz, sz * o.sz};
    }
    Vec3 Apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // False for a degenerate transform (scale 0 on some axis), which Inverse cannot undo.
    bool Invertible() const { return std::fabs(a * d - b * c) >= 1e-12f && std::fabs(sz) >= 1e-12f; }
    // A degenerate transform gives the zero transform: every point maps to the origin.
    Affine Inverse() const {
        const float det = a * d - b * c;
        if (!Invertible()) return {0, 0, 0, 0, 0, 0, 0, 0};
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty), -tz / sz, 1 / sz};
    }
};

}  // namespace eng
