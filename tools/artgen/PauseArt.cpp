#include "AssetWriter.h"
#include "Families.h"
#include "Palette.h"
#include "ShapeOps.h"
#include "Style.h"
#include "game/common/AssetNames.h"

// The pause button, the pause menu and its buttons, and the practice guide's play button.
// The game tints the menu as it fades in: the panel grey (so its art is a bright night sky that
// the tint halves) and the buttons green and blue (so their art is grey shading only).
using namespace palette;

namespace {

constexpr int kRoundButton = 184;   // one world unit, for the board's top right
constexpr int kMenuButton = 240;
constexpr int kPanelWidth = 810;
constexpr int kPanelHeight = 590;

Shape PauseBars(Vec2 centre, float height)
{
    const float halfH = height * 0.5f, w = height * 0.22f, gap = height * 0.16f;
    return Union(RoundRectEdges(centre.x - gap - w, centre.y - halfH, centre.x - gap, centre.y + halfH, 4.0f),
                 RoundRectEdges(centre.x + gap, centre.y - halfH, centre.x + gap + w, centre.y + halfH, 4.0f));
}

Shape PlayTriangle(Vec2 centre, float height)
{
    const float h = height * 0.5f;
    return Polygon({{centre.x - h * 0.78f, centre.y - h}, {centre.x + h, centre.y}, {centre.x - h * 0.78f, centre.y + h}});
}

// A house: the way back to the main menu.
Shape HomeIcon(Vec2 centre, float size)
{
    const float s = size * 0.5f;
    const Shape roof = Polygon({{centre.x - s, centre.y - s * 0.05f}, {centre.x, centre.y - s}, {centre.x + s, centre.y - s * 0.05f}});
    const Shape body = RoundRectEdges(centre.x - s * 0.7f, centre.y - s * 0.1f, centre.x + s * 0.7f, centre.y + s, 5.0f);
    const Shape door = RoundRectEdges(centre.x - s * 0.2f, centre.y + s * 0.4f, centre.x + s * 0.2f, centre.y + s + 2.0f, 4.0f);
    return Subtract(Union(roof, body), door);
}

// A round night-sky button with a moonlit icon, sunk in a socket of its own in the score bar.
Canvas RoundButton(bool pressed, const Shape& icon, Color capTop, Color capBottom, Color iconColour)
{
    Canvas c(kRoundButton, kRoundButton);
    const float mid = kRoundButton * 0.5f;
    const float sink = pressed ? 5.0f : 0.0f;
    const Shape socket = Circle({mid, mid}, 77.0f);
    const Shape ring = Grow(socket, 6.0f);
    c.Fill(ring, VerticalGradient(ring, Hex(0x1F1A47), kRimLight));
    DrawRecess(c, socket,
               {.top = kWell, .bottom = kWellLow, .shadow = WithAlpha(kInk, 0.75f), .depth = 14.0f,
                .lip = WithAlpha(kRimLight, 0.45f), .lipWidth = 4.0f});
    const Shape base = Circle({mid, mid + 3.0f}, 74.0f);
    c.Fill(Move(base, {0.0f, 4.0f}), Solid(WithAlpha(kBlack, 0.5f)), 10.0f);
    c.Fill(base, Solid(kInk));
    const Shape cap = Circle({mid, mid - 2.0f + sink}, 70.0f);
    c.Fill(cap, VerticalGradient(cap, pressed ? capBottom : capTop, pressed ? Mix(capBottom, kInk, 0.3f) : capBottom));
    c.InnerEdge(cap, {0.0f, 6.0f}, 6.0f, WithAlpha(kRimLight, pressed ? 0.4f : 0.8f));
    c.InnerEdge(cap, {0.0f, -5.0f}, 6.0f, WithAlpha(kInk, 0.5f));
    const Shape placed = Move(icon, {0.0f, sink});
    c.Fill(Move(placed, {0.0f, 4.0f}), Solid(WithAlpha(kInk, 0.6f)), 3.0f);
    c.Fill(placed, Solid(iconColour));
    return c;
}

// Square menu button in greys, so that the game's tint gives its colour.
Canvas MenuButton(bool pressed, const Shape& icon)
{
    Canvas c(kMenuButton, kMenuButton);
    const float sink = pressed ? 7.0f : 0.0f;
    const Shape base = RoundRectEdges(14.0f, 18.0f, kMenuButton - 14.0f, kMenuButton - 10.0f, 40.0f);
    c.Fill(Move(base, {0.0f, 5.0f}), Solid(WithAlpha(kBlack, 0.45f)), 12.0f);
    c.Fill(base, VerticalGradient(base, Hex(0x5C5C68), Hex(0x34343E)));
    const Shape cap = Move(RoundRectEdges(14.0f, 10.0f, kMenuButton - 14.0f, kMenuButton - 22.0f, 38.0f), {0.0f, sink});
    c.Fill(cap, Solid(Hex(0x3C3C48)));
    // White to a deep grey: a pure tint still shows the curve, the gloss and the shaded foot.
    const Shape face = Grow(cap, -4.0f);
    c.Fill(face, VerticalGradient(face, pressed ? Hex(0xCACAD2) : Hex(0xF2F2F6), pressed ? Hex(0x70707E) : Hex(0x8A8A98)));
    c.InnerEdge(face, {0.0f, 7.0f}, 8.0f, WithAlpha(kWhite, 0.9f));
    c.InnerEdge(face, {0.0f, -8.0f}, 12.0f, WithAlpha(Hex(0x4A4A58), 0.6f));
    const Shape sheen = Within(Grow(face, -8.0f), RoundRectEdges(0.0f, 0.0f, kMenuButton, kMenuButton * 0.45f + sink, 0.0f));
    c.Fill(sheen, Linear({0.0f, face.bounds.y0}, {0.0f, kMenuButton * 0.45f + sink}, WithAlpha(kWhite, pressed ? 0.2f : 0.5f),
                         WithAlpha(kWhite, 0.0f)));
    const Shape placed = Move(icon, {0.0f, sink});
    c.Fill(Move(placed, {0.0f, 4.0f}), Solid(WithAlpha(kWhite, 0.8f)), 2.0f);
    c.Fill(placed, Solid(Hex(0x2E2E36)));
    return c;
}

// The menu's panel: a framed piece of night sky with a few stars.
Canvas MenuPanel()
{
    Canvas c(kPanelWidth, kPanelHeight);
    const Shape frame = RoundRectEdges(16.0f, 16.0f, kPanelWidth - 16.0f, kPanelHeight - 22.0f, 46.0f);
    DrawPanel(c, frame,
              {.top = Hex(0xA898FF), .bottom = Hex(0x7464D8), .rim = Hex(0xD0C8FF), .rimWidth = 6.0f,
               .light = WithAlpha(kWhite, 0.9f), .shade = WithAlpha(kSkyTop, 0.4f), .bevel = 8.0f,
               .shadow = WithAlpha(kBlack, 0.5f), .shadowOffset = {0.0f, 8.0f}, .shadowBlur = 16.0f});
    const Shape well = RoundRectEdges(48.0f, 48.0f, kPanelWidth - 48.0f, kPanelHeight - 56.0f, 30.0f);
    DrawRecess(c, well,
               {.top = Hex(0x3A2F9A), .bottom = Hex(0x6A58D0), .shadow = WithAlpha(kInk, 0.6f),
                .depth = 10.0f, .lip = WithAlpha(kWhite, 0.7f), .lipWidth = 3.0f});
    const Vec2 stars[] = {{110, 96}, {690, 120}, {640, 470}, {150, 430}, {400, 80}, {300, 500}, {560, 260}, {90, 270}};
    float r = 14.0f;
    for (Vec2 s : stars) {
        c.Fill(Sparkle(s, r, r * 0.3f), Solid(WithAlpha(kWhite, 0.85f)));
        r = r > 8.0f ? r - 2.0f : 14.0f;
    }
    const Shape moon = Subtract(Circle({700, 470}, 34.0f), Circle({716, 458}, 30.0f));
    c.Fill(moon, Solid(WithAlpha(kWhite, 0.95f)));
    return c;
}

} // namespace

void DrawPauseArt(AssetWriter& out)
{
    const Vec2 roundMid{kRoundButton * 0.5f, kRoundButton * 0.5f - 2.0f};
    const Vec2 menuMid{kMenuButton * 0.5f, kMenuButton * 0.5f - 6.0f};
    out.SpriteSet(AssetNames::SpriteSets::PauseButtonSprites,
                  {RoundButton(false, PauseBars(roundMid, 62.0f), kButtonTop, kPanel, kMoon),
                   RoundButton(true, PauseBars(roundMid, 62.0f), kButtonTop, kPanel, kMoon)});
    out.SpriteSet(AssetNames::SpriteSets::PlayFromPracticeButtonSprites,
                  {RoundButton(false, PlayTriangle(roundMid, 70.0f), kMint, kMintDeep, kMoon),
                   RoundButton(true, PlayTriangle(roundMid, 70.0f), kMint, kMintDeep, kMoon)});
    out.SpriteSet(AssetNames::SpriteSets::PauseResumeButtonSprites,
                  {MenuButton(false, PlayTriangle(menuMid, 110.0f)), MenuButton(true, PlayTriangle(menuMid, 110.0f))});
    out.SpriteSet(AssetNames::SpriteSets::PauseMenuButtonSprites,
                  {MenuButton(false, HomeIcon(menuMid, 120.0f)), MenuButton(true, HomeIcon(menuMid, 120.0f))});
    out.Sprite(AssetNames::Sprites::PauseMenuPanel, MenuPanel());
}
