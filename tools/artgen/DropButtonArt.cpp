#include "AssetWriter.h"
#include "Families.h"
#include "Palette.h"
#include "Style.h"
#include "game/common/AssetNames.h"

// The drop-box button and its end-game face; [0] up, [1] pressed. Drawn light, because the
// game tints the button from white to red while it flashes.
using namespace palette;

namespace {

constexpr int kSize = 184; // one world unit

Canvas Button(bool pressed, const Shape& icon)
{
    Canvas c(kSize, kSize);
    const float sink = pressed ? 6.0f : 0.0f;
    const Vec2 centre{kSize * 0.5f, kSize * 0.5f - 4.0f + sink};
    // A bezel in the score bar's panel colours, so the button sits on the bar as a fitting of it.
    const Shape bezel = Circle({kSize * 0.5f, kSize * 0.5f}, 90.0f);
    c.Fill(Move(bezel, {0.0f, 4.0f}), Solid(WithAlpha(kBlack, 0.45f)), 8.0f);
    c.Fill(bezel, VerticalGradient(bezel, kRimLight, kRim));
    const Shape bezelFace = Circle({kSize * 0.5f, kSize * 0.5f}, 85.0f);
    c.Fill(bezelFace, VerticalGradient(bezelFace, kPanelTop, kPanel));
    c.InnerEdge(bezelFace, {0.0f, 4.0f}, 5.0f, WithAlpha(kRimLight, 0.6f));
    const Shape base = Circle({kSize * 0.5f, kSize * 0.5f + 5.0f}, 70.0f);
    c.Fill(Move(base, {0.0f, 3.0f}), Solid(WithAlpha(kInk, 0.6f)), 8.0f);
    c.Fill(base, Solid(Hex(0x8E8AA8)));
    const Shape cap = Circle(centre, 68.0f);
    c.Fill(cap, VerticalGradient(cap, pressed ? Hex(0xE4E2EE) : kWhite, pressed ? Hex(0xB9B5CC) : Hex(0xD2CFE0)));
    c.InnerEdge(cap, {0.0f, 6.0f}, 7.0f, WithAlpha(kWhite, 0.9f));
    c.InnerEdge(cap, {0.0f, -5.0f}, 7.0f, WithAlpha(Hex(0x6E6A8A), 0.45f));
    const Shape placed = Move(icon, {0.0f, sink});
    c.Fill(Move(placed, {0.0f, 3.0f}), Solid(WithAlpha(kWhite, 0.8f)), 2.0f);
    c.Fill(placed, Solid(kPanel));
    return c;
}

// A crate with an arrow pointing down onto it.
Shape DropIcon()
{
    const Shape arrow = Union(RoundRectEdges(82.0f, 34.0f, 102.0f, 70.0f, 4.0f),
                              Polygon({{66.0f, 66.0f}, {118.0f, 66.0f}, {92.0f, 94.0f}}));
    const Shape crate = Subtract(RoundRectEdges(58.0f, 102.0f, 126.0f, 142.0f, 7.0f),
                                 RoundRectEdges(66.0f, 110.0f, 118.0f, 134.0f, 3.0f));
    return Union(Union(arrow, crate), Stroke({{66.0f, 134.0f}, {118.0f, 110.0f}}, 4.0f));
}

Shape EndIcon()
{
    return Union(Stroke({{62.0f, 54.0f}, {122.0f, 114.0f}}, 11.0f), Stroke({{122.0f, 54.0f}, {62.0f, 114.0f}}, 11.0f));
}

} // namespace

void DrawDropButtonArt(AssetWriter& out)
{
    out.SpriteSet(AssetNames::SpriteSets::BoxDownButtonSprites, {Button(false, DropIcon()), Button(true, DropIcon())});
    out.SpriteSet(AssetNames::SpriteSets::EndGameButtonSprites, {Button(false, EndIcon()), Button(true, EndIcon())});
}
