#include "AssetWriter.h"
#include "Families.h"
#include "Palette.h"
#include "Style.h"
#include "TileLooks.h"
#include "Units.h"
#include "game/common/AssetNames.h"

#include <algorithm>

// Tile bodies are drawn white and grey inside a near-black outline: the game tints them by value,
// so any hue here would muddy the tints. Value faces are separate sprites drawn over them.
using namespace palette;

namespace {

constexpr float kCentre = kSpacePixels * 0.5f;
constexpr float kMargin = 6.0f;
constexpr float kRadius = 24.0f;

const Color kBodyTop = Hex(0xFFFFFF);
const Color kBodyLow = Hex(0xD9D9D9);
// Near black, so every tint keeps a dark outline that parts the tile from the board and from its
// neighbours, whatever the tint's own lightness.
const Color kEdge = Hex(0x0E0E0E);
constexpr float kEdgeWidth = 7.0f;

Shape TileShape(float radius = kRadius)
{
    return RoundRect({kCentre, kCentre}, {kCentre - kMargin, kCentre - kMargin}, radius);
}

// Soft drop shadow, lit top edge, shaded lower edge and a thin darker rim: the bevel.
void DrawBody(Canvas& c, const Shape& body, Color low = kBodyLow)
{
    c.Fill(Move(body, {0.0f, 4.0f}), Solid(WithAlpha(kBlack, 0.35f)), 7.0f);
    c.Fill(body, Solid(kEdge));
    const Shape face = Grow(body, -kEdgeWidth);
    c.Fill(face, Linear({0.0f, kMargin}, {0.0f, kSpacePixels - kMargin}, kBodyTop, low));
    c.InnerEdge(face, {0.0f, 9.0f}, 9.0f, WithAlpha(kWhite, 0.9f));
    c.InnerEdge(face, {0.0f, -8.0f}, 9.0f, WithAlpha(Hex(0x707070), 0.55f));
}

// Glossy highlight across the upper part, so the tile reads as a raised, polished block.
void DrawGloss(Canvas& c, float lift, float alpha)
{
    const Shape gloss = RoundRect({kCentre, 36.0f - lift}, {kCentre - 20.0f, 16.0f}, 14.0f);
    c.Fill(gloss, Linear({0.0f, 20.0f - lift}, {0.0f, 52.0f - lift}, WithAlpha(kWhite, alpha), WithAlpha(kWhite, 0.0f)), 4.0f);
}

// A few looks so a board of equal tints does not look stamped out.
Canvas BaseTile(int variant)
{
    Canvas c(kSpacePixels, kSpacePixels);
    DrawBody(c, TileShape());
    DrawGloss(c, float(variant % 2) * 6.0f, 0.55f + 0.1f * float(variant % 3));
    const Vec2 corner{kCentre + 34.0f, kCentre - 34.0f};
    if (variant == 1)
        c.Fill(Sparkle(corner, 10.0f, 2.5f), Solid(WithAlpha(kWhite, 0.9f)));
    if (variant == 2)
        c.Fill(Stroke({{28.0f, 100.0f}, {100.0f, 28.0f}}, 5.0f), Solid(WithAlpha(kWhite, 0.18f)), 6.0f);
    if (variant == 3)
        c.InnerEdge(Grow(TileShape(), -10.0f), {0.0f, -3.0f}, 3.0f, WithAlpha(Hex(0x9A9A9A), 0.5f));
    return c;
}

// Bricks: mortar grooves over the body, in three offset courses.
Canvas BrickTile(int variant)
{
    Canvas c(kSpacePixels, kSpacePixels);
    const Shape body = TileShape(14.0f);
    DrawBody(c, body);
    const float top = kMargin + 3.0f;
    const float rowH = (kSpacePixels - 2.0f * top) / 3.0f;
    const Color mortar = WithAlpha(Hex(0x7A7A7A), 0.75f);
    for (int row = 1; row < 3; ++row) {
        const float y = top + rowH * float(row);
        c.Fill(Stroke({{top, y}, {kSpacePixels - top, y}}, 2.2f), Solid(mortar));
        c.Fill(Stroke({{top + 2.0f, y + 3.0f}, {kSpacePixels - top - 2.0f, y + 3.0f}}, 1.2f), Solid(WithAlpha(kWhite, 0.6f)));
    }
    for (int row = 0; row < 3; ++row) {
        const float y0 = top + rowH * float(row) + 3.0f;
        const float shift = float((row + variant) % 2) * 27.0f;
        for (float x = 38.0f + shift; x < kSpacePixels - top - 8.0f; x += 54.0f)
            c.Fill(Stroke({{x, y0}, {x, y0 + rowH - 6.0f}}, 2.2f), Solid(mortar));
    }
    // Worn specks, placed per variant.
    const Vec2 specks[3][3] = {{{30, 30}, {90, 74}, {58, 104}}, {{80, 28}, {36, 70}, {96, 100}}, {{50, 50}, {100, 40}, {30, 98}}};
    for (Vec2 p : specks[variant])
        c.Fill(Circle(p, 3.0f), Solid(WithAlpha(Hex(0x9E9E9E), 0.6f)), 2.0f);
    DrawGloss(c, 8.0f, 0.35f);
    return c;
}

// Joined blob for a neighbour mask (8 up, 4 right, 2 down, 1 left): sides with a neighbour run
// past the edge so the bevel never draws a seam there, and inner corners get a small fillet.
Canvas BlobTile(int mask)
{
    const bool up = mask & 8, right = mask & 4, down = mask & 2, left = mask & 1;
    constexpr float kOut = 40.0f; // beyond the canvas
    const float inner0 = kMargin, inner1 = kSpacePixels - kMargin;
    Shape blob = RoundRectEdges(inner0, inner0, inner1, inner1, 34.0f);
    // Each joined side: a strip from the middle out past that edge.
    if (up)
        blob = Union(blob, RoundRectEdges(inner0, -kOut, inner1, kCentre, 0.0f));
    if (down)
        blob = Union(blob, RoundRectEdges(inner0, kCentre, inner1, kSpacePixels + kOut, 0.0f));
    if (left)
        blob = Union(blob, RoundRectEdges(-kOut, inner0, kCentre, inner1, 0.0f));
    if (right)
        blob = Union(blob, RoundRectEdges(kCentre, inner0, kSpacePixels + kOut, inner1, 0.0f));
    // Where two joined sides meet, fill the corner between them with a concave fillet.
    const struct { bool a, b; float cx, cy; } corners[4] = {
        {up, left, 0.0f, 0.0f}, {up, right, kSpacePixels, 0.0f},
        {down, left, 0.0f, kSpacePixels}, {down, right, kSpacePixels, kSpacePixels}};
    for (const auto& k : corners) {
        if (!k.a || !k.b)
            continue;
        const float sx = k.cx < kCentre ? -1.0f : 1.0f, sy = k.cy < kCentre ? -1.0f : 1.0f;
        const Shape square = RoundRectEdges(k.cx - sx * (kMargin + 20.0f), k.cy - sy * (kMargin + 20.0f),
                                            k.cx + sx * kOut, k.cy + sy * kOut, 0.0f);
        blob = Union(blob, Subtract(square, Circle({k.cx, k.cy}, kMargin)));
    }
    Canvas c(kSpacePixels, kSpacePixels);
    // Nearly flat, so the joins between neighbours do not show a step in shade.
    DrawBody(c, blob, Mix(kBodyTop, kBodyLow, 0.25f));
    if (!up)
        DrawGloss(c, 0.0f, 0.45f);
    return c;
}

// Wunny: a plump, rounder tile with a ring of sparkles, for the lone single tile.
Canvas WunnyTile()
{
    Canvas c(kSpacePixels, kSpacePixels);
    DrawBody(c, TileShape(44.0f));
    DrawGloss(c, 0.0f, 0.6f);
    c.Fill(InnerBand(Grow(TileShape(44.0f), -10.0f), 3.0f), Solid(WithAlpha(kWhite, 0.7f)));
    for (Vec2 p : {Vec2{24, 24}, Vec2{104, 24}, Vec2{24, 104}, Vec2{104, 104}})
        c.Fill(Sparkle(p, 9.0f, 2.2f), Solid(kWhite));
    return c;
}

// Breaky: a cracked tile; it shows no face, so the cracks can cross the middle.
Canvas BreakyTile()
{
    Canvas c(kSpacePixels, kSpacePixels);
    DrawBody(c, TileShape());
    DrawGloss(c, 0.0f, 0.5f);
    const std::vector<std::vector<Vec2>> cracks = {
        {{64, 10}, {58, 38}, {70, 56}, {52, 80}, {62, 118}},
        {{70, 56}, {98, 64}, {118, 58}},
        {{52, 80}, {26, 88}, {10, 84}},
        {{58, 38}, {36, 30}}};
    for (const auto& crack : cracks) {
        c.Fill(Stroke(crack, 3.2f), Solid(WithAlpha(Hex(0x4A4A4A), 0.85f)));
        std::vector<Vec2> lit = crack;
        for (Vec2& p : lit)
            p = p + Vec2{1.5f, 2.5f};
        c.Fill(Stroke(lit, 1.1f), Solid(WithAlpha(kWhite, 0.7f)));
    }
    return c;
}

// Ghosty: a see-through body with a wavy hem.
Canvas GhostyTile()
{
    Canvas c(kSpacePixels, kSpacePixels);
    std::vector<Vec2> hem;
    for (int i = 0; i <= 24; ++i) {
        const float x = kSpacePixels - kMargin - float(i) * (kSpacePixels - 2.0f * kMargin) / 24.0f;
        hem.push_back({x, 104.0f + 8.0f * std::sin(float(i) * kPi / 4.0f)});
    }
    std::vector<Vec2> outline = ArcPoints({kCentre, 60.0f}, {kCentre - kMargin, 54.0f}, kPi, 0.0f, 24);
    outline.insert(outline.end(), hem.begin(), hem.end());
    const Shape body = Polygon(outline);
    c.Fill(Move(body, {0.0f, 4.0f}), Solid(WithAlpha(kBlack, 0.2f)), 8.0f);
    c.Fill(body, Linear({0.0f, 8.0f}, {0.0f, 118.0f}, WithAlpha(kBodyTop, 0.92f), WithAlpha(kBodyLow, 0.55f)), 1.5f);
    c.InnerEdge(body, {0.0f, 8.0f}, 9.0f, WithAlpha(kWhite, 0.8f));
    c.Fill(InnerBand(body, 3.0f), Solid(WithAlpha(kWhite, 0.75f)));
    DrawGloss(c, 8.0f, 0.45f);
    return c;
}

// Drawn over a held, faded tile: a bright rim on a dark halo, so the shape under the finger stays
// in sight over filled spaces of any tint.
Canvas HeldOutline()
{
    Canvas c(kSpacePixels, kSpacePixels);
    const Shape edge = TileShape();
    c.Fill(InnerBand(Grow(edge, 2.0f), 7.0f), Solid(WithAlpha(Hex(0x120E2A), 0.8f)), 2.0f);
    c.Fill(InnerBand(edge, 3.5f), Solid(WithAlpha(Hex(0xFFF6D6), 0.95f)));
    return c;
}

constexpr float kGlazeShare = 0.35f;

template <class Draw>
std::vector<Canvas> Frames(int count, Draw draw)
{
    std::vector<Canvas> frames;
    for (int i = 0; i < count; ++i)
        frames.push_back(draw(i));
    return frames;
}

} // namespace

Canvas DrawBaseTile(int variant) { return BaseTile(variant); }

void DrawTileGlaze(Canvas& c, TileTints::Tint tint)
{
    const float most = std::max({tint.r, tint.g, tint.b});
    if (most <= 0.0f)
        return;
    const Color hue{tint.r / most, tint.g / most, tint.b / most, kGlazeShare};
    // Shaded top to bottom as the body is.
    const Color hueLow{hue.r * 0.85f, hue.g * 0.85f, hue.b * 0.85f, kGlazeShare};
    // The plain tile's face; the bricks' squarer rim lies outside it.
    const Shape face = Grow(TileShape(), -kEdgeWidth);
    c.Fill(face, Linear({0.0f, kMargin}, {0.0f, kSpacePixels - kMargin}, hue, hueLow));
    c.InnerEdge(face, {0.0f, 7.0f}, 7.0f, WithAlpha(kWhite, 0.4f));
    c.InnerEdge(face, {0.0f, -7.0f}, 8.0f, WithAlpha(kBlack, 0.25f));
    DrawGloss(c, 0.0f, 0.3f);
}

void DrawTileArt(AssetWriter& out)
{
    out.SpriteSet(AssetNames::SpriteSets::DefaultBoxSprites64, Frames(kBaseTileLooks, BaseTile));
    out.SpriteSet(AssetNames::SpriteSets::BrickWallTileSprites, Frames(3, BrickTile));
    out.SpriteSet(AssetNames::SpriteSets::GlobduleTileSprites, Frames(16, BlobTile));
    out.Sprite(AssetNames::Sprites::WunnyBoxSprite, WunnyTile());
    out.Sprite(AssetNames::Sprites::HeldTileOutline, HeldOutline());
    out.Sprite(AssetNames::Sprites::BreakyBoxSprite, BreakyTile());
    out.Sprite(AssetNames::Sprites::GhostyBoxSprite, GhostyTile());
}
