#include "AssetWriter.h"
#include "Families.h"
#include "Palette.h"
#include "Style.h"
#include "game/common/AssetNames.h"

using namespace palette;

namespace {

// 4.6 x 1.1 world units at 184 px per unit.
constexpr int kWidth = 846;
constexpr int kHeight = 202;
// Ends and corners stay fixed when sliced; everything between is uniform across x.
constexpr SpriteMeta::Border kSlice{.left = 150, .bottom = 80, .right = 150, .top = 56};

// Ribbon tail behind one end of the plaque, with a V notch on its outer edge.
void DrawTail(Canvas& c, bool left)
{
    auto x = [left](float v) { return left ? v : float(kWidth) - v; };
    const Shape tail = Polygon({{x(6.0f), 58.0f}, {x(128.0f), 58.0f}, {x(128.0f), 188.0f}, {x(6.0f), 188.0f},
                                {x(42.0f), 123.0f}});
    c.Fill(Move(tail, {0.0f, 6.0f}), Solid(WithAlpha(kBlack, 0.4f)), 12.0f);
    c.Fill(tail, Solid(kGoldDeep));
    const Shape inner = Grow(tail, -5.0f);
    c.Fill(inner, VerticalGradient(inner, Hex(0x3B3180), Hex(0x221C52)));
    // Fold shadow where the tail tucks under the plaque.
    c.Fill(Polygon({{x(60.0f), 150.0f}, {x(128.0f), 150.0f}, {x(128.0f), 188.0f}}),
           Solid(WithAlpha(kInk, 0.55f)), 2.0f);
}

} // namespace

void DrawBannerArt(AssetWriter& out)
{
    Canvas c(kWidth, kHeight);
    DrawTail(c, true);
    DrawTail(c, false);

    const Shape plaque = RoundRectEdges(58.0f, 16.0f, float(kWidth) - 58.0f, 160.0f, 34.0f);
    c.Fill(Move(plaque, {0.0f, 10.0f}), Solid(WithAlpha(kBlack, 0.5f)), 22.0f);
    c.Fill(plaque, VerticalGradient(plaque, kGoldLight, kGoldDeep));
    c.InnerEdge(plaque, {0.0f, -3.0f}, 3.0f, WithAlpha(Hex(0x8A5A10), 0.8f));

    const Shape body = Grow(plaque, -8.0f);
    c.Fill(body, VerticalGradient(body, Hex(0x5446AE), Hex(0x2C2566)));
    c.InnerEdge(body, {0.0f, 10.0f}, 12.0f, WithAlpha(kInk, 0.45f));
    c.InnerEdge(body, {0.0f, -30.0f}, 40.0f, WithAlpha(Hex(0x8F80EA), 0.25f));
    c.Fill(InnerBand(Grow(body, -9.0f), 2.0f), Solid(WithAlpha(kGold, 0.55f)));

    for (float x : {104.0f, float(kWidth) - 104.0f}) {
        const Vec2 centre{x, 88.0f};
        c.Fill(Circle(centre, 26.0f), Radial(centre, 26.0f, WithAlpha(kGold, 0.45f), WithAlpha(kGold, 0.0f)));
        c.Fill(Move(Sparkle(centre, 22.0f, 5.0f), {0.0f, 3.0f}), Solid(WithAlpha(kInk, 0.5f)), 3.0f);
        c.Fill(Sparkle(centre, 22.0f, 5.0f), Solid(kGoldLight));
    }
    out.Sprite(AssetNames::Sprites::FixBanner, c, {.border = kSlice});
}
