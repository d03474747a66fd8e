#include "AssetWriter.h"
#include "Families.h"
#include "Palette.h"
#include "StrokeFont.h"
#include "Style.h"
#include "Units.h"
#include "game/common/AssetNames.h"
#include "game/common/SlotPanels.h"

#include <utility>
#include <vector>

using namespace palette;

namespace {

constexpr WorldFrame kFrame{2.8125f, 5.0f};

enum class RotateButtons { Single, Double };

// Board geometry in world units (y up); the grid's lower-left space is centred at (-1.739, -2.261).
constexpr float kGridLeft = -1.7391305f - kGridStep * 0.5f;
constexpr float kGridBottom = -2.2611305f - kGridStep * 0.5f;
constexpr int kGridSize = 6;
constexpr float kWellMargin = 0.09f;

float L(float units) { return WorldFrame::L(units); }

const PanelLook kFramePanel{
    .top = kPanelTop, .bottom = kPanel,
    .rim = kRim, .rimWidth = 5.0f,
    .light = WithAlpha(kRimLight, 0.45f), .shade = WithAlpha(kInk, 0.4f), .bevel = 12.0f,
    .shadow = WithAlpha(kBlack, 0.5f), .shadowOffset = {0.0f, 12.0f}, .shadowBlur = 30.0f,
};

const PanelLook kButtonPanel{
    .top = kButtonTop, .bottom = kButton,
    .rim = Hex(0x5A4FB4), .rimWidth = 3.0f,
    .light = WithAlpha(kRimLight, 0.5f), .shade = WithAlpha(kInk, 0.35f), .bevel = 9.0f,
    .shadow = WithAlpha(kInk, 0.55f), .shadowOffset = {0.0f, 7.0f}, .shadowBlur = 14.0f,
};

const RecessLook kDeepRecess{
    .top = kWell, .bottom = kWellLow,
    .shadow = WithAlpha(kInk, 0.75f), .depth = 14.0f,
    .lip = WithAlpha(kRimLight, 0.45f), .lipWidth = 4.0f,
};

// A recess with a bevelled ring (in pixels) around it, as if cut into the panel.
void DrawSocket(Canvas& c, const Shape& hole, float ringPixels, const RecessLook& look)
{
    const Shape outer = Grow(hole, ringPixels);
    c.Fill(outer, VerticalGradient(outer, Hex(0x1F1A47), kRimLight));
    DrawRecess(c, hole, look);
}

// The belt's warning light while it is off: a bezel round a dim coral glass with a dark mark. The
// game draws the lit light over it at the same size.
void DrawUnlitLamp(Canvas& c, float x, float y)
{
    DrawSocket(c, kFrame.Disc(x, y, 0.25f), 7.0f, kDeepRecess);
    const Shape bezel = kFrame.Disc(x, y, 0.215f);
    c.Fill(Move(bezel, {0.0f, 4.0f}), Solid(WithAlpha(kInk, 0.7f)), 6.0f);
    c.Fill(bezel, VerticalGradient(bezel, Hex(0x8E80E0), Hex(0x2E2766)));
    const Shape glass = kFrame.Disc(x, y, 0.175f);
    const Vec2 centre = kFrame.P(x, y);
    c.Fill(glass, Radial(centre - Vec2{0.0f, L(0.05f)}, L(0.2f), Hex(0x8A3A4C), Hex(0x3A1626)));
    c.InnerEdge(glass, {0.0f, 5.0f}, 6.0f, WithAlpha(kInk, 0.7f));
    const Shape mark = Union(Stroke({kFrame.P(x, y + 0.1f), kFrame.P(x, y - 0.035f)}, L(0.028f)),
                             kFrame.Disc(x, y - 0.105f, 0.03f));
    c.Fill(mark, Solid(WithAlpha(Hex(0x2A0E18), 0.75f)));
    // The glass's reflection of the room: a soft crescent at the top left.
    const Shape glint = Subtract(kFrame.Disc(x - 0.03f, y + 0.03f, 0.13f), kFrame.Disc(x, y - 0.01f, 0.13f));
    c.Fill(glint, Solid(WithAlpha(kWhite, 0.35f)), 2.0f);
}

void DrawRivet(Canvas& c, float x, float y)
{
    const Shape head = kFrame.Disc(x, y, 0.045f);
    c.Fill(Move(head, {0.0f, 3.0f}), Solid(WithAlpha(kInk, 0.5f)), 5.0f);
    c.Fill(head, VerticalGradient(head, Hex(0x8E80E0), Hex(0x3A3278)));
    c.Fill(kFrame.Disc(x - 0.012f, y + 0.014f, 0.014f), Solid(WithAlpha(kWhite, 0.6f)));
}

// Curved arrow glyph: a 270-degree arc ending near the top, with a head that follows the curve.
Shape RotateGlyph(Vec2 centre, float radius, float thickness, bool clockwise)
{
    const float turn = clockwise ? -1.0f : 1.0f; // screen angles grow anticlockwise
    const float end = clockwise ? kPi / 6.0f : kPi * 5.0f / 6.0f;
    const std::vector<Vec2> arc = ArcPoints(centre, {radius, radius}, end - turn * kPi * 1.5f, end, 24);
    const float tipAngle = end + turn * 0.75f;
    const Vec2 tip = centre + Vec2{std::cos(tipAngle), -std::sin(tipAngle)} * radius;
    const Vec2 along = tip - arc.back();
    const Vec2 dir = along * (1.0f / Length(along));
    const Vec2 normal{-dir.y, dir.x};
    const Vec2 base = arc.back() - dir * (thickness * 0.3f);
    const float wing = thickness * 1.9f;
    const Shape head = Polygon({tip, base + normal * wing, base - normal * wing});
    return Union(Stroke(arc, thickness * 0.5f), Grow(head, thickness * 0.1f));
}

void DrawGlyph(Canvas& c, const Shape& glyph)
{
    c.Fill(Move(glyph, {0.0f, 3.0f}), Solid(WithAlpha(kInk, 0.45f)), 3.0f);
    c.Fill(glyph, Solid(WithAlpha(Hex(0xB4A8F5), 0.8f)));
}

void DrawTopBar(Canvas& c)
{
    const Shape bar = kFrame.Box(-2.74f, 3.45f, 2.74f, 4.93f, 0.3f);
    DrawPanel(c, bar, kFramePanel);

    // Score plaque: kept plain where the game prints the score (from x -1.587).
    const Shape plaque = kFrame.Box(-2.65f, 3.75f, 0.9f, 4.85f, 0.22f);
    DrawSocket(c, plaque, 4.0f,
               {.top = Hex(0x110E2E), .bottom = Hex(0x1D1847), .shadow = WithAlpha(kInk, 0.8f), .depth = 14.0f,
                .lip = WithAlpha(kRimLight, 0.35f), .lipWidth = 3.0f});

    // Moon emblem and caption in the plaque's left end.
    const Vec2 moon = kFrame.P(-2.16f, 4.43f);
    c.Fill(Circle(moon, L(0.2f)), Solid(WithAlpha(kGold, 0.35f)), L(0.3f));
    const Shape crescent = Subtract(Circle(moon, L(0.19f)), Circle(moon + Vec2{L(0.09f), -L(0.06f)}, L(0.16f)));
    c.Fill(Move(crescent, {0.0f, 3.0f}), Solid(WithAlpha(kInk, 0.6f)), 4.0f);
    c.Fill(crescent, VerticalGradient(crescent, kGoldLight, kGoldDeep));
    c.Fill(Sparkle(kFrame.P(-2.05f, 4.47f), L(0.07f), L(0.016f)), Solid(kGoldLight));

    const Shape caption = TextShape("SCORE", kFrame.P(-2.16f, 3.97f), L(0.105f), 2.4f);
    c.Fill(Move(caption, {0.0f, -2.0f}), Solid(WithAlpha(kInk, 0.7f)));
    c.Fill(caption, Solid(Hex(0x9A8DEA)));
    // No socket for the pause button here: the button brings its own, and games without one
    // (practice, the tutorials) show a whole bar.
}

void DrawGridWell(Canvas& c)
{
    const float right = kGridLeft + kGridStep * kGridSize;
    const float top = kGridBottom + kGridStep * kGridSize;
    const Shape well = kFrame.Box(kGridLeft - kWellMargin, kGridBottom - kWellMargin, right + kWellMargin,
                                  top + kWellMargin, 0.2f);
    DrawSocket(c, well, 8.0f, kDeepRecess);

    // Faint grooves between spaces, seen through the gaps the space sprites leave.
    for (int i = 1; i < kGridSize; ++i) {
        const float x = kGridLeft + kGridStep * float(i);
        const float y = kGridBottom + kGridStep * float(i);
        for (const Shape& groove : {Stroke({kFrame.P(x, kGridBottom), kFrame.P(x, top)}, 1.5f),
                                    Stroke({kFrame.P(kGridLeft, y), kFrame.P(right, y)}, 1.5f)}) {
            c.Fill(groove, Solid(WithAlpha(kInk, 0.8f)));
            c.Fill(Move(groove, {1.5f, 1.5f}), Solid(WithAlpha(kRim, 0.35f)));
        }
    }
}

// A slot: the panel the shape rests on, centred on the slot, and the arrow tabs joined to its top.
void DrawSlot(Canvas& c, float x, RotateButtons kind)
{
    using namespace SlotPanels;
    const float y = SlotY;
    const Shape panel = kFrame.Box(x - HalfWidth, y - HalfHeight, x + HalfWidth, y + HalfHeight, 0.16f);
    std::vector<std::pair<float, bool>> tabs; // centre x, clockwise
    if (kind == RotateButtons::Single)
        tabs = {{x, true}};
    else
        tabs = {{x - DoubleTabOffset, false}, {x + DoubleTabOffset, true}};
    const float tabY = y + TabRise;
    Shape button = panel;
    for (const auto& [tx, clockwise] : tabs)
        button = Union(button, kFrame.Box(tx - TabHalfWidth, y + HalfHeight - 0.1f, tx + TabHalfWidth,
                                          tabY + TabHalfHeight, 0.12f));
    DrawPanel(c, button, kButtonPanel);
    // The shape's bed: a shallow recess a little inside the panel.
    const Shape bed = kFrame.Box(x - HalfWidth + BedInset, y - HalfHeight + BedInset, x + HalfWidth - BedInset,
                                 y + HalfHeight - BedInset, 0.13f);
    DrawRecess(c, bed,
               {.top = Hex(0x1E1948), .bottom = Hex(0x2A2360), .shadow = WithAlpha(kInk, 0.6f), .depth = 8.0f,
                .lip = WithAlpha(kRimLight, 0.35f), .lipWidth = 2.5f});
    const Vec2 centre = kFrame.P(x, y);
    c.Fill(Circle(centre, L(0.5f)), Radial(centre, L(0.5f), WithAlpha(kRimLight, 0.22f), WithAlpha(kRimLight, 0.0f)));
    for (const auto& [tx, clockwise] : tabs)
        DrawGlyph(c, RotateGlyph(kFrame.P(tx, tabY + 0.01f), L(0.1f), L(0.034f), clockwise));
}

void DrawTray(Canvas& c, RotateButtons kind)
{
    for (float x : SlotPanels::SlotX)
        DrawSlot(c, x, kind);
}

void DrawBeltHousing(Canvas& c)
{
    PanelLook housing = kFramePanel;
    housing.top = kPanel;
    housing.bottom = Hex(0x201B48);
    DrawPanel(c, kFrame.Box(-2.76f, -4.98f, 2.76f, -4.27f, 0.2f), housing);

    const Shape track = kFrame.Box(-2.3f, -4.86f, 1.9f, -4.38f, 0.12f);
    DrawSocket(c, track, 5.0f,
               {.top = Hex(0x0B091F), .bottom = Hex(0x17133A), .shadow = WithAlpha(kBlack, 0.8f), .depth = 12.0f,
                .lip = WithAlpha(kRimLight, 0.3f), .lipWidth = 3.0f});
    for (float y : {-4.47f, -4.77f})
        c.Fill(Stroke({kFrame.P(-2.2f, y), kFrame.P(1.8f, y)}, 1.5f), Solid(WithAlpha(kRim, 0.35f)));

    DrawRivet(c, -2.55f, -4.62f);
    DrawUnlitLamp(c, 2.35f, -4.6f);
}

Canvas DrawBoard(RotateButtons kind)
{
    Canvas c(kFrame.PixelWidth(), kFrame.PixelHeight());
    DrawTopBar(c);
    DrawPanel(c, kFrame.Box(-2.76f, -4.21f, 2.76f, 1.86f, 0.36f), kFramePanel);
    for (float x : {-2.5f, 2.5f})
        for (float y : {1.62f, -3.97f})
            DrawRivet(c, x, y);
    DrawGridWell(c);
    DrawTray(c, kind);
    DrawBeltHousing(c);
    return c;
}

} // namespace

void DrawBoardArt(AssetWriter& out)
{
    out.Sprite(AssetNames::Sprites::ClassicUISingle, DrawBoard(RotateButtons::Single));
    out.Sprite(AssetNames::Sprites::ClassicUIDouble, DrawBoard(RotateButtons::Double));
}
