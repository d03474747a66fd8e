#include "AssetWriter.h"
#include "Families.h"
#include "Palette.h"
#include "Style.h"
#include "game/common/AssetNames.h"

#include <cmath>

// The objective-complete box: a dark plaque with a gold rim that reads over the busy board, and
// the tick box frames, [0] empty, then the tick drawn stroke by stroke, then lit.
using namespace palette;

namespace {

// 4.6 x 1.3 world units at 184 px per unit.
constexpr int kPanelWidth = 846;
constexpr int kPanelHeight = 239;
// 0.8 world units.
constexpr int kTickSize = 147;

Canvas Panel()
{
    Canvas c(kPanelWidth, kPanelHeight);
    const Shape plaque = RoundRectEdges(10.0f, 8.0f, float(kPanelWidth) - 10.0f, float(kPanelHeight) - 22.0f, 40.0f);
    c.Fill(Move(plaque, {0.0f, 12.0f}), Solid(WithAlpha(kBlack, 0.55f)), 18.0f);
    c.Fill(plaque, VerticalGradient(plaque, kGoldLight, kGoldDeep));
    c.InnerEdge(plaque, {0.0f, -3.0f}, 3.0f, WithAlpha(Hex(0x8A5A10), 0.8f));

    const Shape body = Grow(plaque, -9.0f);
    c.Fill(body, VerticalGradient(body, Hex(0x3E338A), Hex(0x1D1849)));
    c.InnerEdge(body, {0.0f, 10.0f}, 14.0f, WithAlpha(kInk, 0.5f));
    c.InnerEdge(body, {0.0f, -26.0f}, 36.0f, WithAlpha(kRimLight, 0.22f));
    c.Fill(InnerBand(Grow(body, -8.0f), 2.0f), Solid(WithAlpha(kGold, 0.45f)));

    // A recessed well on the right where the tick box lands.
    const Vec2 well{float(kPanelWidth) * 0.5f + 1.66f * 184.0f, (float(kPanelHeight) - 14.0f) * 0.5f};
    const Shape socket = RoundRect(well, {82.0f, 82.0f}, 22.0f);
    DrawRecess(c, socket,
               {.top = kWell, .bottom = kWellLow, .shadow = WithAlpha(kInk, 0.8f), .depth = 8.0f,
                .lip = WithAlpha(kRimLight, 0.5f), .lipWidth = 3.0f});

    for (const Vec2 centre : {Vec2{46.0f, 40.0f}, Vec2{46.0f, float(kPanelHeight) - 58.0f}})
        c.Fill(Sparkle(centre, 16.0f, 4.0f), Solid(WithAlpha(kGoldLight, 0.9f)));
    return c;
}

// The tick's path, drawn up to `share` of its length.
std::vector<Vec2> TickPath(float share)
{
    const Vec2 points[3] = {{36.0f, 78.0f}, {62.0f, 106.0f}, {114.0f, 40.0f}};
    const float first = std::hypot(points[1].x - points[0].x, points[1].y - points[0].y);
    const float second = std::hypot(points[2].x - points[1].x, points[2].y - points[1].y);
    float left = share * (first + second);
    std::vector<Vec2> path{points[0]};
    auto towards = [](Vec2 a, Vec2 b, float u) { return Vec2{a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u}; };
    if (left <= first) {
        path.push_back(towards(points[0], points[1], left / first));
        return path;
    }
    path.push_back(points[1]);
    left -= first;
    path.push_back(towards(points[1], points[2], left / second));
    return path;
}

Canvas TickBox(float share, bool lit)
{
    Canvas c(kTickSize, kTickSize);
    const Shape box = RoundRectEdges(14.0f, 12.0f, kTickSize - 14.0f, kTickSize - 16.0f, 18.0f);
    c.Fill(Move(box, {0.0f, 5.0f}), Solid(WithAlpha(kBlack, 0.5f)), 8.0f);
    c.Fill(box, VerticalGradient(box, kWhite, Hex(0xCFCBE2)));
    const Shape inner = Grow(box, -8.0f);
    c.Fill(inner, VerticalGradient(inner, lit ? kMintLight : Hex(0xEDEBF6), lit ? kMint : Hex(0xD9D5EA)));
    c.InnerEdge(inner, {0.0f, 5.0f}, 6.0f, WithAlpha(Hex(0x6E6A8A), 0.45f));
    if (share <= 0.0f) return c;

    const std::vector<Vec2> path = TickPath(share);
    c.Fill(Move(Stroke(path, 12.0f), {0.0f, 4.0f}), Solid(WithAlpha(kInk, 0.35f)), 4.0f);
    // Once lit the box turns mint, so the tick turns white to stay clear.
    c.Fill(Stroke(path, 12.0f), Solid(lit ? kWhite : kMintDeep));
    c.Fill(Move(Stroke(path, 5.0f), {-2.0f, -3.0f}), Solid(WithAlpha(kMintLight, 0.7f)), 2.0f);
    if (lit) c.Fill(Sparkle({116.0f, 30.0f}, 18.0f, 4.0f), Solid(kWhite));
    return c;
}

} // namespace

void DrawObjectiveArt(AssetWriter& out)
{
    out.Sprite(AssetNames::Sprites::AchievementCompletePanel, Panel());
    out.SpriteSet(AssetNames::SpriteSets::TickBoxSprites,
                  {TickBox(0.0f, false), TickBox(0.3f, false), TickBox(0.55f, false), TickBox(0.8f, false),
                   TickBox(1.0f, false), TickBox(1.0f, true)});
}
