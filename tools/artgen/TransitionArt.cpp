#include "AssetWriter.h"
#include "Families.h"
#include "Palette.h"
#include "Rng.h"
#include "Style.h"
#include "game/common/AssetNames.h"

#include <cmath>
#include <vector>

// The wipe between scenes: two halves of one night-sky door that meet at a moon badge split down
// the middle. And the level change's mask frames: opaque with a star-shaped hole that grows
// until nothing of the old backdrop is left.
using namespace palette;

namespace {

constexpr float kPpu = 184.0f;
// A panel is 5.2 x 12 units and reaches 0.1 unit past the middle of the closed door.
constexpr int kPanelW = 957;
constexpr int kPanelH = 2208;
constexpr float kOverlap = 0.1f * kPpu;
constexpr float kMiddle = kPanelW - kOverlap;  // the door's middle, in left-panel pixels

// The closed door drawn into one panel whose left edge lies at door x `x0` (door pixels run
// from the left panel's left edge).
Canvas WipePanel(float x0, bool right)
{
    Canvas c(kPanelW, kPanelH);
    const auto at = [x0](float x, float y) { return Vec2{x - x0, y}; };
    const Shape body = RoundRectEdges(-40.0f, -40.0f, kPanelW + 40.0f, kPanelH + 40.0f, 0.0f);
    c.Fill(body, Linear({0, 0}, {0, float(kPanelH)}, kSkyTop, kSkyLow));
    c.Fill(Circle(at(kMiddle, kPanelH * 0.62f), 900.0f),
           Radial(at(kMiddle, kPanelH * 0.62f), 900.0f, WithAlpha(kHorizon, 0.45f), WithAlpha(kHorizon, 0.0f)), 4.0f);

    // Faint crates stacked across the door, staggered row by row.
    constexpr float kCrate = 150.0f, kGap = 36.0f;
    for (int row = 0; row * (kCrate + kGap) < kPanelH + kCrate; ++row)
        for (int col = -1; col * (kCrate + kGap) < 2 * kPanelW; ++col) {
            const float x = col * (kCrate + kGap) + (row % 2 ? (kCrate + kGap) / 2 : 0.0f) + 20.0f;
            const float y = row * (kCrate + kGap) + 30.0f;
            const Vec2 p = at(x, y);
            if (p.x > kPanelW + kCrate || p.x < -kCrate) continue;
            const Shape crate = RoundRectEdges(p.x, p.y, p.x + kCrate, p.y + kCrate, 22.0f);
            c.Fill(InnerBand(crate, 9.0f), Solid(WithAlpha(kRimLight, 0.10f)), 2.0f);
            c.Fill(Stroke({{p.x + 26, p.y + 26}, {p.x + kCrate - 26, p.y + kCrate - 26}}, 4.5f),
                   Solid(WithAlpha(kRimLight, 0.07f)), 2.0f);
        }

    Rng rng(0x5EED);
    for (int i = 0; i < 70; ++i) {
        const Vec2 s = at(rng.Range(0, 2 * kMiddle), rng.Range(0, float(kPanelH)));
        const float r = rng.Range(7.0f, 20.0f);
        if (s.x < -r || s.x > kPanelW + r) continue;
        c.Fill(Sparkle(s, r, r * 0.3f), Solid(WithAlpha(kWhite, rng.Range(0.45f, 0.9f))));
    }

    // The badge: a gold ring round a deep well holding the crescent moon and a crate.
    const Vec2 badge = at(kMiddle, kPanelH * 0.5f);
    const Shape ring = Circle(badge, 250.0f);
    c.Fill(Move(ring, {0, 12}), Solid(WithAlpha(kBlack, 0.5f)), 24.0f);
    DrawPanel(c, ring,
              {.top = kGoldLight,
               .bottom = kGoldDeep,
               .rim = kGoldDeep,
               .rimWidth = 5.0f,
               .light = WithAlpha(kWhite, 0.8f),
               .shade = WithAlpha(kInk, 0.3f),
               .bevel = 10.0f});
    const Shape well = Circle(badge, 205.0f);
    DrawRecess(c, well,
               {.top = kWell,
                .bottom = kSkyLow,
                .shadow = WithAlpha(kInk, 0.7f),
                .depth = 16.0f,
                .lip = WithAlpha(kGoldLight, 0.6f),
                .lipWidth = 3.0f});
    const Shape moon =
        Subtract(Circle({badge.x - 20, badge.y - 30}, 120.0f), Circle({badge.x + 30, badge.y - 70}, 104.0f));
    c.Fill(moon, Radial({badge.x - 60, badge.y}, 150.0f, kMoon, kGoldLight), 1.5f);
    const Shape crate = RoundRectEdges(badge.x + 50, badge.y + 50, badge.x + 140, badge.y + 140, 16.0f);
    DrawPanel(c, crate,
              {.top = kGold,
               .bottom = kGoldDeep,
               .rim = Hex(0x7A4A12),
               .rimWidth = 4.0f,
               .light = WithAlpha(kWhite, 0.7f),
               .shade = WithAlpha(kInk, 0.3f),
               .bevel = 6.0f});
    c.Fill(Stroke({{badge.x + 66, badge.y + 66}, {badge.x + 124, badge.y + 124}}, 6.0f), Solid(Hex(0x7A4A12)));
    for (Vec2 s : {Vec2{badge.x + 120, badge.y - 110}, Vec2{badge.x - 130, badge.y + 100}})
        c.Fill(Sparkle(s, 26.0f, 7.0f), Solid(kWhite));

    // The door's inner edge: a lit bevel beside a dark seam, on the side that meets the other half.
    const float edge = right ? 0.0f : float(kPanelW);
    const float inward = right ? 1.0f : -1.0f;
    const auto band = [&](float from, float to) {
        const float a = edge + inward * from, b = edge + inward * to;
        return RoundRectEdges(std::fmin(a, b), -10.0f, std::fmax(a, b), kPanelH + 10.0f, 0.0f);
    };
    c.Fill(band(0.0f, 7.0f), Solid(WithAlpha(kInk, 0.9f)));
    c.Fill(band(7.0f, 15.0f), Solid(kRimLight), 2.0f);
    c.Fill(band(15.0f, 60.0f),
           Linear({edge + inward * 15.0f, 0}, {edge + inward * 60.0f, 0}, WithAlpha(kRimLight, 0.35f),
                  WithAlpha(kRimLight, 0.0f)),
           2.0f);
    return c;
}

// A soft eight-pointed star with points of radius r, turned by `turn` radians.
Shape RevealStar(Vec2 centre, float r, float turn)
{
    std::vector<Vec2> points;
    for (int i = 0; i < 16; ++i) {
        const float a = turn + i * kPi / 8.0f;
        const float k = i % 2 ? 0.62f : 1.0f;
        points.push_back({centre.x + std::cos(a) * r * k, centre.y + std::sin(a) * r * k});
    }
    return Polygon(points);
}

// 8 x 12.5 units (it covers the 7.5 x 12 backdrop), drawn coarsely: its edge is soft anyway.
constexpr float kMaskPpu = 46.0f;
constexpr int kMaskW = 368;
constexpr int kMaskH = 575;
constexpr int kMaskFrames = 20;

std::vector<Canvas> MaskFrames()
{
    std::vector<Canvas> frames;
    const Vec2 centre{kMaskW * 0.5f, kMaskH * 0.5f};
    // The last frame's waist passes the corners, so the hole takes everything.
    const float last = std::hypot(centre.x, centre.y) / 0.62f + 12.0f;
    const Shape all = RoundRectEdges(-20.0f, -20.0f, kMaskW + 20.0f, kMaskH + 20.0f, 0.0f);
    for (int i = 0; i < kMaskFrames; ++i) {
        Canvas c(kMaskW, kMaskH);
        const float t = float(i) / float(kMaskFrames - 1);
        const float r = last * t;
        c.Fill(r > 0 ? Subtract(all, RevealStar(centre, r, t * kPi / 4.0f)) : all, Solid(kWhite), 5.0f);
        frames.push_back(std::move(c));
    }
    return frames;
}

} // namespace

void DrawTransitionArt(AssetWriter& out)
{
    const float pivotLeft = kMiddle / kPanelW;
    out.SparseSprite(AssetNames::Sprites::ScreenTransitionLeft, WipePanel(0.0f, false),
                     {.ppu = kPpu, .pivotX = pivotLeft});
    out.SparseSprite(AssetNames::Sprites::ScreenTransitionRight, WipePanel(kMiddle - kOverlap, true),
                     {.ppu = kPpu, .pivotX = 1.0f - pivotLeft});
    out.SpriteSet(AssetNames::SpriteSets::ScreenTransitionMask, MaskFrames(), {.ppu = kMaskPpu});
}
