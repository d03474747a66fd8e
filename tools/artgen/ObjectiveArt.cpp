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
// The plaque's middle is above the sprite's (its shadow hangs below), so the checkbox is too.
constexpr float kBoxCentreY = (float(kPanelHeight) - 14.0f) * 0.5f;
constexpr float kBoxRise = float(kPanelHeight) * 0.5f - kBoxCentreY;
constexpr float kBoxHalf = 58.0f;

// A gold-rimmed checkbox with an inset well: dark and empty, or lit mint once ticked.
void DrawCheckbox(Canvas& c, Vec2 centre, bool lit)
{
    const Shape rim = RoundRect(centre, {kBoxHalf, kBoxHalf}, 20.0f);
    c.Fill(Move(rim, {0.0f, 5.0f}), Solid(WithAlpha(kBlack, 0.5f)), 8.0f);
    c.Fill(rim, VerticalGradient(rim, kGoldLight, kGoldDeep));
    c.InnerEdge(rim, {0.0f, -3.0f}, 3.0f, WithAlpha(Hex(0x8A5A10), 0.8f));
    const Shape well = Grow(rim, -9.0f);
    if (lit) {
        c.Fill(well, VerticalGradient(well, kMintLight, kMintDeep));
        c.InnerEdge(well, {0.0f, 6.0f}, 8.0f, WithAlpha(kWhite, 0.6f));
        return;
    }
    DrawRecess(c, well,
               {.top = Hex(0x0E0B28), .bottom = Hex(0x2A2366), .shadow = WithAlpha(kInk, 0.85f), .depth = 12.0f,
                .lip = WithAlpha(kRimLight, 0.7f), .lipWidth = 3.0f});
}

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

    // The empty checkbox on the right, where the tick box fades in; it stays when the tick hops off.
    DrawCheckbox(c, {float(kPanelWidth) * 0.5f + 1.66f * 184.0f, kBoxCentreY}, false);

    for (const Vec2 centre : {Vec2{46.0f, 40.0f}, Vec2{46.0f, float(kPanelHeight) - 58.0f}})
        c.Fill(Sparkle(centre, 16.0f, 4.0f), Solid(WithAlpha(kGoldLight, 0.9f)));
    return c;
}

// The tick's path around the box centre, drawn up to `share` of its length.
std::vector<Vec2> TickPath(Vec2 centre, float share)
{
    const Vec2 points[3] = {centre + Vec2{-30.0f, 0.0f}, centre + Vec2{-9.0f, 22.0f}, centre + Vec2{30.0f, -25.0f}};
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
    const Vec2 centre{kTickSize * 0.5f, kTickSize * 0.5f - kBoxRise};
    DrawCheckbox(c, centre, lit);
    if (share <= 0.0f) return c;

    const std::vector<Vec2> path = TickPath(centre, share);
    c.Fill(Move(Stroke(path, 13.0f), {0.0f, 4.0f}), Solid(WithAlpha(kInk, 0.5f)), 4.0f);
    // Mint in the dark well; white once the box is lit mint.
    c.Fill(Stroke(path, 13.0f), Solid(lit ? kWhite : kMint));
    c.Fill(Move(Stroke(path, 5.0f), {-2.0f, -3.0f}), Solid(WithAlpha(lit ? kWhite : kMintLight, 0.8f)), 2.0f);
    if (lit) c.Fill(Sparkle(centre + Vec2{40.0f, -40.0f}, 16.0f, 3.5f), Solid(kWhite));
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
