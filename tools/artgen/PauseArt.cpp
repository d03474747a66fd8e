#include "AssetWriter.h"
#include "Families.h"
#include "Palette.h"
#include "ShapeOps.h"
#include "Style.h"
#include "Units.h"
#include "game/common/AssetNames.h"

// The pause button, the pause menu and its buttons, and the practice guide's play button.
// The game tints the menu as it fades in: the panel grey (so its art is a bright night sky that
// the tint halves) and the buttons green and blue (so their art is grey shading only).
using namespace palette;

namespace {

constexpr int kRoundButton = 184;   // one world unit, for the board's top right
constexpr int kMenuButton = 240;
// The game places the two menu buttons this far either side of the menu's middle, in units.
constexpr float kButtonsApart = 0.95f;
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

// The menu's square buttons come in three layers, because the game tints the cap pure green or
// blue, which only a light-to-deep grey can shade: the cap (tinted), the shadows under both buttons
// (black, which no tint changes) and a finish over each cap in its own colours: the gloss, the
// ink rim and the icon, which no pure tint could give. A press darkens the cap in place, so the
// finish stays on it.
Shape MenuButtonBase() { return RoundRectEdges(14.0f, 12.0f, kMenuButton - 14.0f, kMenuButton - 14.0f, 40.0f); }

Canvas MenuButtonCap(bool pressed)
{
    Canvas c(kMenuButton, kMenuButton);
    const Shape base = MenuButtonBase();
    c.Fill(base, VerticalGradient(base, Hex(0x6A6A6A), Hex(0x2A2A2A)));
    const Shape face = RoundRectEdges(20.0f, 16.0f, kMenuButton - 20.0f, kMenuButton - 26.0f, 34.0f);
    c.Fill(face, VerticalGradient(face, pressed ? Hex(0xB8B8B8) : Hex(0xFFFFFF), pressed ? Hex(0x5A5A5A) : Hex(0x8C8C8C)));
    // The foot under the face, where the cap turns down to its side.
    c.InnerEdge(face, {0.0f, -10.0f}, 12.0f, WithAlpha(Hex(0x303030), 0.55f));
    return c;
}

Canvas MenuButtonShadows(float apart)
{
    const int width = kMenuButton + int(apart * 2.0f);
    Canvas c(width, kMenuButton);
    for (float dx : {0.0f, apart * 2.0f})
        c.Fill(Move(MenuButtonBase(), {dx, 7.0f}), Solid(WithAlpha(kBlack, 0.5f)), 14.0f);
    return c;
}

// `deep`: the colour the cap's lower part leans to, a richer shade than the pure tint's own.
Canvas MenuButtonFinish(const Shape& icon, Color deep)
{
    Canvas c(kMenuButton, kMenuButton);
    const Shape base = MenuButtonBase();
    const Shape face = RoundRectEdges(20.0f, 16.0f, kMenuButton - 20.0f, kMenuButton - 26.0f, 34.0f);
    c.Fill(base, Linear({0.0f, kMenuButton * 0.2f}, {0.0f, base.bounds.y1}, WithAlpha(deep, 0.1f), WithAlpha(deep, 0.75f)));
    c.Fill(InnerBand(base, 4.0f), Solid(WithAlpha(kInk, 0.85f)));
    c.InnerEdge(face, {0.0f, 8.0f}, 8.0f, WithAlpha(kWhite, 0.75f));
    c.InnerEdge(face, {0.0f, -6.0f}, 8.0f, WithAlpha(kInk, 0.3f));
    const float sheenFoot = kMenuButton * 0.46f;
    const Shape sheen = Within(Grow(face, -7.0f), RoundRectEdges(0.0f, 0.0f, kMenuButton, sheenFoot, 0.0f));
    c.Fill(sheen, Linear({0.0f, face.bounds.y0}, {0.0f, sheenFoot}, WithAlpha(kWhite, 0.55f), WithAlpha(kWhite, 0.08f)));
    c.Fill(Move(Grow(icon, 5.0f), {0.0f, 5.0f}), Solid(WithAlpha(kInk, 0.45f)), 4.0f);
    c.Fill(Grow(icon, 5.0f), Solid(WithAlpha(kInk, 0.9f)));
    c.Fill(icon, VerticalGradient(icon, kWhite, Hex(0xE4E0F4)));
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
    const Vec2 menuMid{kMenuButton * 0.5f, kMenuButton * 0.5f - 5.0f};
    out.SpriteSet(AssetNames::SpriteSets::PauseButtonSprites,
                  {RoundButton(false, PauseBars(roundMid, 62.0f), kButtonTop, kPanel, kMoon),
                   RoundButton(true, PauseBars(roundMid, 62.0f), kButtonTop, kPanel, kMoon)});
    out.SpriteSet(AssetNames::SpriteSets::PlayFromPracticeButtonSprites,
                  {RoundButton(false, PlayTriangle(roundMid, 70.0f), kMint, kMintDeep, kMoon),
                   RoundButton(true, PlayTriangle(roundMid, 70.0f), kMint, kMintDeep, kMoon)});
    for (const char* caps : {AssetNames::SpriteSets::PauseResumeButtonSprites, AssetNames::SpriteSets::PauseMenuButtonSprites})
        out.SpriteSet(caps, {MenuButtonCap(false), MenuButtonCap(true)});
    out.Sprite(AssetNames::Sprites::PauseMenuButtonShadows, MenuButtonShadows(kButtonsApart * kPixelsPerUnit));
    out.Sprite(AssetNames::Sprites::PauseResumeButtonFinish, MenuButtonFinish(PlayTriangle(menuMid, 104.0f), Hex(0x0E7A62)));
    out.Sprite(AssetNames::Sprites::PauseMenuButtonFinish, MenuButtonFinish(HomeIcon(menuMid, 114.0f), Hex(0x5A3CC8)));
    out.Sprite(AssetNames::Sprites::PauseMenuPanel, MenuPanel());
}
