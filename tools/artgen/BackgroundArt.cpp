#include "AssetWriter.h"
#include "Families.h"
#include "NightScene.h"
#include "Palette.h"
#include "Rng.h"
#include "Style.h"
#include "Units.h"
#include "game/common/AssetNames.h"

#include <cstdint>
#include <string>

using namespace palette;

namespace {

// 7.5 x 12 units: the board's 5.625 x 10 plus bleed for wider or taller windows.
constexpr WorldFrame kFrame{3.75f, 6.0f};

float L(float units) { return WorldFrame::L(units); }

// Everything below a wavy ridge line given in pixels.
Shape Hills(std::function<float(float)> ridge, float top, float width, float height)
{
    return {[ridge = std::move(ridge)](Vec2 p) {
                const float y = ridge(p.x);
                const float slope = (ridge(p.x + 1.0f) - ridge(p.x - 1.0f)) * 0.5f;
                return (y - p.y) / std::sqrt(1.0f + slope * slope);
            },
            Rect{0.0f, top, width, height}};
}

// Ridge height in world units at world x.
float BackRidge(float x) { return -4.2f + 0.22f * std::sin(1.3f * x + 0.7f) + 0.09f * std::sin(2.9f * x + 2.0f); }
float FrontRidge(float x) { return -4.95f + 0.26f * std::sin(1.1f * x - 0.4f) + 0.07f * std::sin(3.7f * x); }

std::function<float(float)> RidgeInPixels(float (*ridge)(float))
{
    return [ridge](float px) { return kFrame.P(0.0f, ridge(px / kPixelsPerUnit - kFrame.halfWidth)).y; };
}

void DrawSky(Canvas& c, const Shape& all)
{
    const float h = float(c.Height());
    c.Fill(all, [h](Vec2 p) {
        const float t = p.y / h;
        return t < 0.5f ? Mix(kSkyTop, kSkyMid, t / 0.5f) : Mix(kSkyMid, kSkyLow, (t - 0.5f) / 0.5f);
    });
    // Violet haze over the horizon and two faint nebula bands.
    const Vec2 haze = kFrame.P(0.0f, -6.5f);
    c.Fill(Circle(haze, L(6.0f)), Radial(haze, L(6.0f), WithAlpha(kHorizon, 0.55f), WithAlpha(kHorizon, 0.0f)));
    c.Fill(Ellipse(kFrame.P(-1.2f, 1.0f), {L(3.2f), L(0.7f)}), Solid(WithAlpha(Hex(0x6B5BC4), 0.07f)), L(1.2f));
    c.Fill(Ellipse(kFrame.P(1.5f, -1.6f), {L(2.6f), L(0.5f)}), Solid(WithAlpha(Hex(0x8A5BC4), 0.06f)), L(1.0f));
}

void DrawMoon(Canvas& c, Vec2 centre, float radius)
{
    const float glow = radius * 4.0f;
    c.Fill(Circle(centre, glow), [=](Vec2 p) {
        const float t = 1.0f - Clamp01(Length(p - centre) / glow);
        return WithAlpha(kMoon, 0.32f * t * t);
    });
    const Shape disc = Circle(centre, radius);
    c.Fill(disc, Linear(centre - Vec2{radius, radius}, centre + Vec2{radius, radius}, kMoon, Hex(0xF4DCAA)));
    struct Crater { float x, y, r; };
    for (const Crater& k : {Crater{-0.35f, -0.2f, 0.22f}, Crater{0.25f, 0.3f, 0.16f}, Crater{0.1f, -0.45f, 0.12f},
                            Crater{-0.1f, 0.55f, 0.1f}, Crater{0.5f, -0.1f, 0.09f}}) {
        const Shape crater = Circle(centre + Vec2{k.x, k.y} * radius, k.r * radius);
        c.Fill(crater, Solid(WithAlpha(Hex(0xE2C896), 0.3f)), 4.0f);
        c.InnerEdge(crater, {-3.0f, -3.0f}, 4.0f, WithAlpha(kWhite, 0.35f));
    }
    c.InnerEdge(disc, {-radius * 0.12f, -radius * 0.12f}, radius * 0.3f, WithAlpha(Hex(0xD9B97E), 0.45f));
}

void DrawStars(Canvas& c, Vec2 moon)
{
    Rng rng(20240611u);
    for (int i = 0; i < 140; ++i) {
        const Vec2 p{rng.Range(0.0f, float(c.Width())), rng.Range(0.0f, float(c.Height()) * 0.78f)};
        const float size = rng.Range(1.2f, 3.6f);
        const float brightness = rng.Range(0.35f, 1.0f);
        const float tint = rng.Next();
        if (Length(p - moon) < L(1.2f))
            continue;
        const Color colour = tint < 0.2f ? kGoldLight : (tint < 0.5f ? Hex(0xD9D2FF) : kWhite);
        if (rng.Next() < 0.12f) {
            c.Fill(Circle(p, size * 5.0f), Radial(p, size * 5.0f, WithAlpha(colour, 0.3f), WithAlpha(colour, 0.0f)));
            c.Fill(Sparkle(p, size * 4.5f, size * 0.7f), Solid(WithAlpha(colour, brightness)));
        } else {
            c.Fill(Circle(p, size), Solid(WithAlpha(colour, brightness)), 1.5f);
        }
    }
}

// A crate silhouette standing on the ground line at (x, y) world units.
void DrawCrate(Canvas& c, float x, float y, float side, Color fill)
{
    const Shape box = kFrame.Box(x - side * 0.5f, y - 0.04f, x + side * 0.5f, y + side - 0.04f, 0.03f);
    c.Fill(box, Solid(fill));
    const float inset = side * 0.14f;
    const Color plank = WithAlpha(kRim, 0.35f);
    const Vec2 a = kFrame.P(x - side * 0.5f + inset, y - 0.04f + inset);
    const Vec2 b = kFrame.P(x + side * 0.5f - inset, y - 0.04f + side - inset);
    c.Fill(InnerBand(RoundRectEdges(a.x, a.y, b.x, b.y, 2.0f), 2.5f), Solid(plank));
    c.Fill(Stroke({a, b}, 1.5f), Solid(plank));
    c.InnerEdge(box, {0.0f, 3.0f}, 3.0f, WithAlpha(kRimLight, 0.35f));
}

void DrawGround(Canvas& c)
{
    const float w = float(c.Width());
    const float h = float(c.Height());
    c.Fill(Hills(RidgeInPixels(BackRidge), kFrame.P(0.0f, -3.8f).y, w, h),
           Linear({0.0f, kFrame.P(0.0f, -3.9f).y}, {0.0f, h}, Hex(0x30276A), Hex(0x231D52)));
    // Inside the portrait view (half width 2.81), so no crate is cut by the window's edge.
    for (float x : {-2.55f, 2.1f, 2.45f})
        DrawCrate(c, x, BackRidge(x), 0.26f, Hex(0x2A2260));
    c.Fill(Hills(RidgeInPixels(FrontRidge), kFrame.P(0.0f, -4.6f).y, w, h),
           Linear({0.0f, kFrame.P(0.0f, -4.7f).y}, {0.0f, h}, Hex(0x1F1947), Hex(0x140F33)));
    struct Placed { float x, dy, side; };
    for (const Placed& k : {Placed{-2.3f, 0.0f, 0.42f}, Placed{-1.88f, 0.0f, 0.32f}, Placed{-2.27f, 0.42f, 0.3f},
                            Placed{0.6f, 0.0f, 0.36f}, Placed{2.3f, 0.0f, 0.44f}})
        DrawCrate(c, k.x, FrontRidge(k.x) + k.dy, k.side, Hex(0x18133C));
}

} // namespace

Canvas DrawNightScene(bool withMoon)
{
    Canvas c(kFrame.PixelWidth(), kFrame.PixelHeight());
    const Shape all = RoundRectEdges(-2.0f, -2.0f, float(c.Width()) + 2.0f, float(c.Height()) + 2.0f, 0.0f);
    const Vec2 moon = kFrame.P(1.45f, 2.72f);
    DrawSky(c, all);
    DrawStars(c, moon);
    if (withMoon)
        DrawMoon(c, moon, L(0.55f));
    DrawGround(c);
    return c;
}

void DrawBackgroundArt(AssetWriter& out)
{
    out.SparseSprite(std::string(AssetNames::SpriteSets::NightScene) + "/00", DrawNightScene());
}
