#include "AssetWriter.h"
#include "Families.h"
#include "Palette.h"
#include "Style.h"
#include "Units.h"
#include "game/common/AssetNames.h"

#include <cmath>
#include <vector>

// The achievement menu: the tab background (ordinary, then gold once complete), the star base with
// a socket for each star the achievement can give (three, four or five), the gold button that
// takes the base's place while a star waits to be collected, a collected star, the star badge, the
// progress bar and the scroll indicator.
using namespace palette;

namespace {

constexpr int Px(float units) { return int(units * kPixelsPerUnit + 0.5f); }

// 5.2 x 1.3 world units: the tabs stack 1.4 apart.
constexpr int kTabWidth = Px(5.2f);
constexpr int kTabHeight = Px(1.3f);
// 1.3 world units square; the stars sit on it one grid step either side of its middle.
constexpr int kBaseSide = Px(1.3f);
constexpr float kStarRadius = 28.0f;

Canvas Tab(bool complete)
{
    Canvas c(kTabWidth, kTabHeight);
    const Shape plaque = RoundRectEdges(10.0f, 8.0f, float(kTabWidth) - 10.0f, float(kTabHeight) - 20.0f, 40.0f);
    c.Fill(Move(plaque, {0.0f, 10.0f}), Solid(WithAlpha(kBlack, 0.5f)), 16.0f);
    if (complete) {
        c.Fill(plaque, VerticalGradient(plaque, kGoldLight, kGoldDeep));
        c.InnerEdge(plaque, {0.0f, -3.0f}, 3.0f, WithAlpha(Hex(0x8A5A10), 0.8f));
    } else {
        c.Fill(plaque, VerticalGradient(plaque, kRimLight, kRim));
        c.InnerEdge(plaque, {0.0f, -3.0f}, 3.0f, WithAlpha(kInk, 0.6f));
    }

    const Shape body = Grow(plaque, -8.0f);
    c.Fill(body, VerticalGradient(body, complete ? Hex(0x4A3A8E) : kPanelTop, complete ? Hex(0x241C58) : kPanel));
    c.InnerEdge(body, {0.0f, 10.0f}, 14.0f, WithAlpha(kInk, 0.45f));
    c.InnerEdge(body, {0.0f, -24.0f}, 34.0f, WithAlpha(kRimLight, complete ? 0.25f : 0.18f));
    c.Fill(InnerBand(Grow(body, -8.0f), 2.0f), Solid(WithAlpha(complete ? kGold : kRimLight, complete ? 0.5f : 0.3f)));

    const Color sparkle = complete ? kGoldLight : WithAlpha(kRimLight, 0.8f);
    for (const Vec2 at : {Vec2{40.0f, 36.0f}, Vec2{40.0f, float(kTabHeight) - 52.0f}})
        c.Fill(Sparkle(at, complete ? 16.0f : 11.0f, complete ? 4.0f : 3.0f), Solid(sparkle));
    if (complete) {
        const Vec2 at{float(kTabWidth) - 40.0f, 36.0f};
        c.Fill(Sparkle(at, 14.0f, 3.5f), Solid(kGoldLight));
    }
    return c;
}

// Where the stars go on the base, in world units from its middle (y up).
std::vector<Vec2> Sockets(int stars)
{
    constexpr float kSide = 0.3478261f, kUpper = 0.3260870f, kLower = -0.3695652f;
    if (stars == 3) return {{-kSide, kUpper}, {kSide, kUpper}, {0.0f, kLower}};
    std::vector<Vec2> at{{-kSide, kUpper}, {kSide, kUpper}, {-kSide, kLower}, {kSide, kLower}};
    if (stars == 5) at.push_back({0.0f, 0.0f});
    return at;
}

Vec2 BaseCentre() { return {float(kBaseSide) * 0.5f, float(kBaseSide) * 0.5f}; }

Vec2 ToPixels(Vec2 world)
{
    const Vec2 mid = BaseCentre();
    return {mid.x + world.x * kPixelsPerUnit, mid.y - world.y * kPixelsPerUnit};
}

// A night-sky plaque with an empty star-shaped socket for each star to come.
Canvas StarBase(int stars)
{
    Canvas c(kBaseSide, kBaseSide);
    const Shape plaque = RoundRectEdges(4.0f, 3.0f, float(kBaseSide) - 4.0f, float(kBaseSide) - 7.0f, 34.0f);
    DrawPanel(c, plaque,
              {.top = kPanelTop, .bottom = kPanel, .rim = kRimLight, .rimWidth = 5.0f,
               .light = WithAlpha(kRimLight, 0.7f), .shade = WithAlpha(kInk, 0.5f), .bevel = 6.0f,
               .shadow = WithAlpha(kBlack, 0.5f), .shadowOffset = {0.0f, 4.0f}, .shadowBlur = 6.0f});
    for (const Vec2 socket : Sockets(stars)) {
        const Shape hole = Grow(Star(ToPixels(socket), kStarRadius, kStarRadius * 0.45f), 3.0f);
        DrawRecess(c, hole,
                   {.top = kWell, .bottom = kWellLow, .shadow = WithAlpha(kInk, 0.85f), .depth = 5.0f,
                    .lip = WithAlpha(kRimLight, 0.7f), .lipWidth = 2.0f});
    }
    return c;
}

// A raised gold button with a shining star: there is a star to collect here.
Canvas CollectButton()
{
    Canvas c(kBaseSide, kBaseSide);
    const Vec2 mid = BaseCentre();
    c.Fill(Circle(mid, float(kBaseSide) * 0.5f - 2.0f),
           Radial(mid, float(kBaseSide) * 0.5f - 2.0f, WithAlpha(kGoldLight, 0.45f), WithAlpha(kGoldLight, 0.0f)));
    const Shape base = RoundRectEdges(14.0f, 16.0f, float(kBaseSide) - 14.0f, float(kBaseSide) - 10.0f, 34.0f);
    c.Fill(Move(base, {0.0f, 5.0f}), Solid(WithAlpha(kBlack, 0.45f)), 10.0f);
    c.Fill(base, Solid(kGoldDeep));
    const Shape cap = RoundRectEdges(14.0f, 10.0f, float(kBaseSide) - 14.0f, float(kBaseSide) - 18.0f, 32.0f);
    c.Fill(cap, VerticalGradient(cap, kGoldLight, kGold));
    c.InnerEdge(cap, {0.0f, 7.0f}, 8.0f, WithAlpha(kWhite, 0.85f));
    c.InnerEdge(cap, {0.0f, -6.0f}, 8.0f, WithAlpha(kGoldDeep, 0.6f));

    const Vec2 at{mid.x, mid.y - 4.0f};
    c.Fill(Circle(at, 64.0f), Radial(at, 64.0f, WithAlpha(kWhite, 0.7f), WithAlpha(kWhite, 0.0f)));
    const Shape star = Grow(Star(at, 56.0f, 24.0f), 2.0f);
    c.Fill(Move(star, {0.0f, 6.0f}), Solid(WithAlpha(Hex(0x8A5A10), 0.35f)), 10.0f);
    c.Fill(star, VerticalGradient(star, kWhite, kGoldLight));
    c.InnerEdge(star, {0.0f, -4.0f}, 4.0f, WithAlpha(kGold, 0.8f));
    c.Fill(Sparkle({mid.x + 62.0f, mid.y - 58.0f}, 18.0f, 4.0f), Solid(kWhite));
    c.Fill(Sparkle({mid.x - 66.0f, mid.y + 50.0f}, 12.0f, 3.0f), Solid(kWhite));
    return c;
}

// A collected star: it fills a socket of the star base with a little to spare.
Canvas CollectedStar()
{
    constexpr int kSide = 80;
    Canvas c(kSide, kSide);
    const Vec2 at{kSide * 0.5f, kSide * 0.5f + 1.0f};
    const Shape star = Star(at, 34.0f, 15.0f);
    c.Fill(Move(star, {0.0f, 3.0f}), Solid(WithAlpha(kBlack, 0.45f)), 5.0f);
    c.Fill(star, VerticalGradient(star, kGoldLight, kGold));
    c.InnerEdge(star, {0.0f, 3.0f}, 4.0f, WithAlpha(kWhite, 0.8f));
    c.InnerEdge(star, {0.0f, -3.0f}, 4.0f, WithAlpha(kGoldDeep, 0.9f));
    c.Fill(Sparkle({at.x - 8.0f, at.y - 9.0f}, 7.0f, 2.0f), Solid(WithAlpha(kWhite, 0.9f)));
    return c;
}

// The badge under the column: a plaque with a big star on its left; the count and the rank are
// written over it.
Canvas RankBadge()
{
    const int w = Px(4.4f), h = Px(0.95f);
    Canvas c(w, h);
    const Shape plaque = RoundRectEdges(6.0f, 4.0f, float(w) - 6.0f, float(h) - 12.0f, 44.0f);
    DrawPanel(c, plaque,
              {.top = kPanelTop, .bottom = kPanel, .rim = kGold, .rimWidth = 5.0f,
               .light = WithAlpha(kGoldLight, 0.5f), .shade = WithAlpha(kInk, 0.5f), .bevel = 6.0f,
               .shadow = WithAlpha(kBlack, 0.5f), .shadowOffset = {0.0f, 6.0f}, .shadowBlur = 8.0f});
    // A divider between the count and the rank.
    const float divider = float(w) * 0.5f + 0.18f * kPixelsPerUnit;
    c.Fill(RoundRectEdges(divider - 2.0f, 26.0f, divider + 2.0f, float(h) - 36.0f, 2.0f),
           Solid(WithAlpha(kRimLight, 0.6f)));
    const Vec2 at{float(w) * 0.5f - 1.55f * kPixelsPerUnit, float(h) * 0.5f - 4.0f};
    c.Fill(Circle(at, 70.0f), Radial(at, 70.0f, WithAlpha(kGoldLight, 0.5f), WithAlpha(kGoldLight, 0.0f)));
    const Shape star = Star(at, 58.0f, 25.0f);
    c.Fill(Move(star, {0.0f, 5.0f}), Solid(WithAlpha(kBlack, 0.45f)), 8.0f);
    c.Fill(star, VerticalGradient(star, kGoldLight, kGold));
    c.InnerEdge(star, {0.0f, 4.0f}, 5.0f, WithAlpha(kWhite, 0.8f));
    c.InnerEdge(star, {0.0f, -4.0f}, 5.0f, WithAlpha(kGoldDeep, 0.9f));
    return c;
}

// The progress bar's well and fill, drawn sliced from their left ends: 40 px tall for a bar 1.39
// of its own units high, which the tab scales to a fifth of a unit.
constexpr int kBarPixels = 40;
constexpr int kBarCap = 18;
constexpr float kBarPpu = kBarPixels / 1.39f;

SpriteMeta BarMeta()
{
    return {.ppu = kBarPpu, .pivotX = 0.0f, .pivotY = 0.5f,
            .border = SpriteMeta::Border{kBarCap, kBarCap, kBarCap, kBarCap}};
}

Canvas BarWell()
{
    Canvas c(3 * kBarPixels, kBarPixels);
    const Shape well = RoundRectEdges(1.0f, 1.0f, float(c.Width()) - 1.0f, float(kBarPixels) - 1.0f, 18.0f);
    c.Fill(well, Solid(kRimLight));
    const Shape inside = Grow(well, -3.0f);
    DrawRecess(c, inside,
               {.top = kWell, .bottom = kWellLow, .shadow = WithAlpha(kInk, 0.9f), .depth = 5.0f,
                .lip = WithAlpha(kRimLight, 0.6f), .lipWidth = 2.0f});
    return c;
}

Canvas BarFill()
{
    Canvas c(3 * kBarPixels, kBarPixels);
    const Shape fill = RoundRectEdges(4.0f, 4.0f, float(c.Width()) - 4.0f, float(kBarPixels) - 4.0f, 15.0f);
    c.Fill(fill, VerticalGradient(fill, kMintLight, kMintDeep));
    c.InnerEdge(fill, {0.0f, 3.0f}, 3.0f, WithAlpha(kWhite, 0.7f));
    c.InnerEdge(fill, {0.0f, -3.0f}, 3.0f, WithAlpha(kInk, 0.35f));
    return c;
}

// The scroll indicator: a thin groove down the column's band and a gold knob that rides in it.
Canvas ScrollTrack()
{
    const int w = Px(0.12f), h = Px(7.0f);
    Canvas c(w, h);
    const Shape groove = RoundRectEdges(1.0f, 1.0f, float(w) - 1.0f, float(h) - 1.0f, float(w) * 0.5f - 1.0f);
    c.Fill(groove, Solid(WithAlpha(kRimLight, 0.8f)));
    c.Fill(Grow(groove, -3.0f), Solid(kWell));
    return c;
}

Canvas ScrollKnob()
{
    const int w = Px(0.22f), h = Px(0.6f);
    Canvas c(w, h);
    const Shape knob = RoundRectEdges(2.0f, 2.0f, float(w) - 2.0f, float(h) - 6.0f, float(w) * 0.5f - 2.0f);
    c.Fill(Move(knob, {0.0f, 4.0f}), Solid(WithAlpha(kBlack, 0.45f)), 4.0f);
    c.Fill(knob, VerticalGradient(knob, kGoldLight, kGoldDeep));
    c.InnerEdge(knob, {0.0f, 3.0f}, 3.0f, WithAlpha(kWhite, 0.8f));
    return c;
}

} // namespace

void DrawAchievementArt(AssetWriter& out)
{
    out.SpriteSet(AssetNames::SpriteSets::AchievementBaseFull, {Tab(false), Tab(true)});
    out.SpriteSet(AssetNames::SpriteSets::AchievementEmptyStarBase, {StarBase(3), StarBase(4), StarBase(5)});
    out.Sprite(AssetNames::Sprites::AchievementsCompleteButton, CollectButton());
    out.Sprite(AssetNames::Sprites::AchievementStar, CollectedStar());
    out.Sprite(AssetNames::Sprites::AchievementRankBadge, RankBadge());
    out.Sprite(AssetNames::Sprites::AchievementProgressBarBase, BarWell(), BarMeta());
    out.Sprite(AssetNames::Sprites::AchievementProgressBarFill, BarFill(), BarMeta());
    out.Sprite(AssetNames::Sprites::AchievementScrollTrack, ScrollTrack());
    out.Sprite(AssetNames::Sprites::AchievementScrollKnob, ScrollKnob());
}
