#include "AssetWriter.h"
#include "Families.h"
#include "Palette.h"
#include "Parallel.h"
#include "Rng.h"
#include "Style.h"
#include "Units.h"
#include "game/common/AssetNames.h"

#include <functional>
#include <string>
#include <vector>

// The main menu's travelling landscape at night, five layers far to near. Each picture is centred
// on its piece; the pieces of a layer stand end to end, so every outline that reaches a side meets
// that side at the layer's shared height and slope, and any picture joins any other.
using namespace palette;

namespace {

// One lap step is 1/23 unit: the back pieces are 212 steps wide, the others 106.
constexpr float kWideHalf = 106.0f / 23.0f;
constexpr float kNarrowHalf = 53.0f / 23.0f;

constexpr WorldFrame kBack{kWideHalf, 6.6f};    // centred at y 0: sky and far skyline
constexpr WorldFrame kMid{kNarrowHalf, 2.8f};   // centred at y -1: hills and trees
constexpr WorldFrame kPath{kNarrowHalf, 1.6f};  // centred at y -3.8: the road
constexpr WorldFrame kFloor{kNarrowHalf, 1.2f}; // centred at y -5.4: the near ground
constexpr WorldFrame kFore{kNarrowHalf, 1.5f};  // centred at y -3.55, shown at twice the size

// 0 at both sides, 1 in the middle, flat at the sides: what lets outlines vary inside a picture.
float Window(const WorldFrame &f, float x)
{
    const float s = std::sin(kPi * (x + f.halfWidth) / (2.0f * f.halfWidth));
    return s * s;
}

// Everything below y = top(x) in local units.
Shape Below(const WorldFrame &f, std::function<float(float)> top, float highest)
{
    const float width = float(f.PixelWidth()), height = float(f.PixelHeight());
    return {[f, top = std::move(top)](Vec2 p) {
                const float x = p.x / kPixelsPerUnit - f.halfWidth;
                const float dx = 1.0f / kPixelsPerUnit;
                const float y = f.P(0.0f, top(x)).y;
                const float slope = (f.P(0.0f, top(x + dx)).y - f.P(0.0f, top(x - dx)).y) * 0.5f;
                return (y - p.y) / std::sqrt(1.0f + slope * slope);
            },
            Rect{-2.0f, f.P(0.0f, highest).y, width + 2.0f, height + 2.0f}};
}

Shape Whole(const Canvas &c)
{
    return RoundRectEdges(-2.0f, -2.0f, float(c.Width()) + 2.0f, float(c.Height()) + 2.0f, 0.0f);
}

void Glow(Canvas &c, const WorldFrame &f, float x, float y, float radius, Color colour, float alpha)
{
    const Vec2 p = f.P(x, y);
    const float r = WorldFrame::L(radius);
    c.Fill(Circle(p, r), [=](Vec2 q) {
        const float t = 1.0f - Clamp01(Length(q - p) / r);
        return WithAlpha(colour, alpha * t * t);
    });
}

// A ground fill with a moonlit rim along its top.
void Ground(Canvas &c, const WorldFrame &f, std::function<float(float)> top, float highest, Color upper, Color lower,
            float rim)
{
    const Shape s = Below(f, std::move(top), highest);
    c.Fill(s, Linear(f.P(0.0f, highest - 0.2f), f.P(0.0f, -f.halfHeight), upper, lower));
    if (rim > 0.0f)
        c.InnerEdge(s, {0.0f, 4.0f}, 3.0f, WithAlpha(kRimLight, rim));
}

// ---- back: night sky over a far skyline ----

void DrawSkyAndStars(Canvas &c, uint32_t seed)
{
    c.Fill(Whole(c), [](Vec2 p) {
        const float y = kBack.halfHeight - p.y / kPixelsPerUnit;
        struct Stop {
            float y;
            Color c;
        };
        static const Stop stops[] = {
            {6.6f, kSkyTop}, {3.6f, kSkyMid}, {1.0f, kSkyLow}, {-0.9f, kHorizon}, {-2.5f, Hex(0x8A5FB4)}};
        if (y >= stops[0].y)
            return stops[0].c;
        for (size_t i = 1; i < std::size(stops); ++i)
            if (y >= stops[i].y)
                return Mix(stops[i - 1].c, stops[i].c,
                           SmoothStep(0.0f, 1.0f, (stops[i - 1].y - y) / (stops[i - 1].y - stops[i].y)));
        return stops[std::size(stops) - 1].c;
    });
    // Faint nebula bands; they stay clear of the sides.
    c.Fill(Ellipse(kBack.P(-0.8f, 3.6f), {WorldFrame::L(2.6f), WorldFrame::L(0.5f)}),
           Solid(WithAlpha(Hex(0x6B5BC4), 0.08f)), WorldFrame::L(0.9f));
    c.Fill(Ellipse(kBack.P(1.2f, 1.6f), {WorldFrame::L(2.2f), WorldFrame::L(0.4f)}),
           Solid(WithAlpha(Hex(0x8A5BC4), 0.07f)), WorldFrame::L(0.8f));
    Rng rng(seed);
    for (int i = 0; i < 90; ++i) {
        const float x = rng.Range(-kBack.halfWidth + 0.1f, kBack.halfWidth - 0.1f);
        const float y = rng.Range(0.6f, 6.5f);
        const float size = rng.Range(1.2f, 3.4f);
        const float tint = rng.Next();
        const Color colour = tint < 0.2f ? kGoldLight : (tint < 0.5f ? Hex(0xD9D2FF) : kWhite);
        const float brightness = rng.Range(0.35f, 1.0f) * Clamp01((y - 0.4f) / 1.2f);
        const Vec2 p = kBack.P(x, y);
        if (rng.Next() < 0.12f) {
            c.Fill(Circle(p, size * 5.0f), Radial(p, size * 5.0f, WithAlpha(colour, 0.3f), WithAlpha(colour, 0.0f)));
            c.Fill(Sparkle(p, size * 4.5f, size * 0.7f), Solid(WithAlpha(colour, brightness)));
        } else {
            c.Fill(Circle(p, size), Solid(WithAlpha(colour, brightness)), 1.5f);
        }
    }
}

constexpr float kBackGround = -0.9f;
const Color kFarHill = Hex(0x4D3F92);
const Color kFarHillLow = Hex(0x3B3078);
const Color kFarCity = Hex(0x43377F);

void FarHills(Canvas &c, float a, float b, float phase)
{
    Ground(
        c, kBack,
        [=](float x) {
            return kBackGround + Window(kBack, x) * (a * std::sin(0.9f * x + phase) + b * std::sin(2.3f * x + phase));
        },
        kBackGround + a + b + 0.3f, kFarHill, kFarHillLow, 0.18f);
}

void FarWindows(Canvas &c, float x0, float x1, float top, Rng &rng)
{
    for (float y = top - 0.14f; y > kBackGround + 0.1f; y -= 0.16f)
        for (float x = x0 + 0.07f; x < x1 - 0.08f; x += 0.12f)
            if (rng.Next() < 0.3f)
                c.Fill(kBack.Box(x, y - 0.06f, x + 0.05f, y, 0.01f),
                       Solid(WithAlpha(Hex(0xFFD98A), rng.Range(0.3f, 0.65f))));
}

Canvas DrawBackCity()
{
    Canvas c(kBack.PixelWidth(), kBack.PixelHeight());
    DrawSkyAndStars(c, 11u);
    Glow(c, kBack, 0.0f, -0.3f, 3.2f, Hex(0xC27AB8), 0.2f);
    Rng rng(17u);
    for (float x = -kBack.halfWidth + 0.6f; x < kBack.halfWidth - 0.9f;) {
        const float w = rng.Range(0.35f, 0.75f);
        const float top = kBackGround + rng.Range(0.5f, 1.9f) * Window(kBack, x + w * 0.5f) + 0.25f;
        c.Fill(kBack.Box(x, kBackGround - 0.5f, x + w, top, 0.02f), Solid(kFarCity));
        c.Fill(kBack.Box(x, top - 0.05f, x + w, top, 0.02f), Solid(Hex(0x5C4C9E)));
        FarWindows(c, x, x + w, top, rng);
        if (rng.Next() < 0.3f) {
            const float mx = x + w * 0.5f;
            c.Fill(Stroke({kBack.P(mx, top), kBack.P(mx, top + 0.35f)}, 2.5f), Solid(kFarCity));
            Glow(c, kBack, mx, top + 0.37f, 0.12f, kCoral, 0.8f);
            c.Fill(kBack.Disc(mx, top + 0.37f, 0.025f), Solid(kCoralLight));
        }
        x += w + rng.Range(0.03f, 0.2f);
    }
    FarHills(c, 0.12f, 0.05f, 0.4f);
    return c;
}

Canvas DrawBackHills()
{
    Canvas c(kBack.PixelWidth(), kBack.PixelHeight());
    DrawSkyAndStars(c, 23u);
    // Two ranges: the farther one paler, as the haze takes it.
    Ground(
        c, kBack,
        [](float x) {
            return kBackGround +
                   Window(kBack, x) * (1.1f + 0.45f * std::sin(1.2f * x + 1.0f) + 0.18f * std::sin(3.1f * x));
        },
        kBackGround + 1.8f, Hex(0x5A4A9E), kFarHill, 0.3f);
    // A far stack of crates with a lit hut on top.
    for (int i = 0; i < 3; ++i) {
        const float s = 0.32f;
        const float y = kBackGround + 0.32f + float(i) * s;
        c.Fill(
            kBack.Box(1.6f - s * 0.5f + float(i % 2) * 0.06f, y, 1.6f + s * 0.5f + float(i % 2) * 0.06f, y + s, 0.02f),
            Solid(kFarCity));
    }
    FarHills(c, 0.3f, 0.08f, 2.0f);
    return c;
}

Canvas DrawBackPeaks()
{
    Canvas c(kBack.PixelWidth(), kBack.PixelHeight());
    DrawSkyAndStars(c, 37u);
    auto peaks = [](float x) {
        const float ridge = 1.9f - 1.2f * std::abs(std::sin(0.75f * x + 0.3f)) + 0.12f * std::sin(4.0f * x);
        return kBackGround + Window(kBack, x) * std::max(0.0f, ridge);
    };
    Ground(c, kBack, peaks, kBackGround + 2.2f, Hex(0x5F4EA4), kFarHill, 0.0f);
    // Moonlit snow on the tops.
    const Shape peaksShape = Below(kBack, peaks, kBackGround + 2.2f);
    c.InnerEdge(peaksShape, {0.0f, 14.0f}, 6.0f, WithAlpha(Hex(0xCFC6FF), 0.45f));
    FarHills(c, 0.18f, 0.06f, 4.1f);
    return c;
}

// ---- middle: rolling hills with trees ----

constexpr float kMidGround = 0.55f;
const Color kMidHill = Hex(0x30286C);
const Color kMidHillLow = Hex(0x251F58);
const Color kMidTree = Hex(0x261F5A);

float MidRidge(float x, float a, float phase) { return kMidGround + Window(kMid, x) * a * std::sin(1.4f * x + phase); }

void RoundTree(Canvas &c, float x, float ground, float size)
{
    c.Fill(kMid.Box(x - 0.035f * size, ground - 0.1f, x + 0.035f * size, ground + 0.45f * size, 0.02f),
           Solid(kMidTree));
    const Shape crown = Union(Union(kMid.Disc(x, ground + 0.6f * size, 0.28f * size),
                                    kMid.Disc(x - 0.17f * size, ground + 0.45f * size, 0.2f * size)),
                              kMid.Disc(x + 0.18f * size, ground + 0.48f * size, 0.19f * size));
    c.Fill(crown, Solid(kMidTree));
    c.InnerEdge(crown, {0.0f, 5.0f}, 4.0f, WithAlpha(kRimLight, 0.3f));
}

void Pine(Canvas &c, float x, float ground, float size)
{
    const Shape tree = Polygon({kMid.P(x, ground + 1.0f * size), kMid.P(x + 0.26f * size, ground + 0.05f),
                                kMid.P(x - 0.26f * size, ground + 0.05f)});
    c.Fill(tree, Solid(kMidTree));
    c.InnerEdge(tree, {-3.0f, 4.0f}, 3.0f, WithAlpha(kRimLight, 0.28f));
}

void Cottage(Canvas &c, float x, float ground)
{
    const Color wall = Hex(0x2A2360);
    c.Fill(kMid.Box(x - 0.3f, ground - 0.1f, x + 0.3f, ground + 0.38f, 0.02f), Solid(wall));
    const Shape roof =
        Polygon({kMid.P(x - 0.38f, ground + 0.36f), kMid.P(x, ground + 0.68f), kMid.P(x + 0.38f, ground + 0.36f)});
    c.Fill(roof, Solid(Hex(0x211B4E)));
    c.InnerEdge(roof, {0.0f, 4.0f}, 3.0f, WithAlpha(kRimLight, 0.35f));
    Glow(c, kMid, x + 0.1f, ground + 0.17f, 0.35f, kGold, 0.35f);
    c.Fill(kMid.Box(x + 0.03f, ground + 0.09f, x + 0.17f, ground + 0.25f, 0.015f), Solid(kGoldLight));
    c.Fill(kMid.Box(x - 0.2f, ground - 0.1f, x - 0.07f, ground + 0.2f, 0.015f), Solid(Hex(0x1A1542)));
}

void CrateStack(Canvas &c, const WorldFrame &f, float x, float ground, float side, int count, Color fill)
{
    for (int i = 0; i < count; ++i) {
        const float cx = x + (i % 2 ? side * 0.12f : 0.0f);
        const float y = ground + float(i) * side;
        const Shape box = f.Box(cx - side * 0.5f, y, cx + side * 0.5f, y + side, 0.025f);
        c.Fill(box, Solid(fill));
        const float inset = side * 0.15f;
        const Vec2 a = f.P(cx - side * 0.5f + inset, y + inset), b = f.P(cx + side * 0.5f - inset, y + side - inset);
        c.Fill(InnerBand(RoundRectEdges(a.x, b.y, b.x, a.y, 2.0f), 2.5f), Solid(WithAlpha(kRim, 0.45f)));
        c.Fill(Stroke({a, b}, 2.0f), Solid(WithAlpha(kRim, 0.45f)));
        c.InnerEdge(box, {0.0f, 4.0f}, 3.0f, WithAlpha(kRimLight, 0.4f));
    }
}

Canvas DrawMid(int variant)
{
    Canvas c(kMid.PixelWidth(), kMid.PixelHeight());
    const float a = 0.25f + 0.12f * float(variant);
    const float phase = 1.3f * float(variant);
    auto ridge = [=](float x) { return MidRidge(x, a, phase); };
    Rng rng(101u + uint32_t(variant));
    // Trees stand behind the crest, so the hill line hides their feet.
    switch (variant) {
    case 0:
        for (float x = -1.7f; x < 1.8f; x += rng.Range(0.45f, 0.7f))
            RoundTree(c, x, ridge(x) - 0.05f, rng.Range(0.8f, 1.2f));
        break;
    case 1:
        for (float x = -1.9f; x < 1.9f; x += rng.Range(0.22f, 0.34f))
            Pine(c, x, ridge(x) - 0.05f, rng.Range(0.7f, 1.25f));
        break;
    case 2:
        RoundTree(c, -1.4f, ridge(-1.4f) - 0.05f, 1.1f);
        Cottage(c, 0.2f, ridge(0.2f) - 0.04f);
        Pine(c, 1.2f, ridge(1.2f) - 0.05f, 1.1f);
        Pine(c, 1.5f, ridge(1.5f) - 0.05f, 0.8f);
        break;
    default:
        Pine(c, -1.5f, ridge(-1.5f) - 0.05f, 0.9f);
        CrateStack(c, kMid, 0.3f, ridge(0.3f) - 0.06f, 0.34f, 3, kMidTree);
        RoundTree(c, 1.3f, ridge(1.3f) - 0.05f, 0.9f);
        break;
    }
    Ground(c, kMid, ridge, kMidGround + a + 0.1f, kMidHill, kMidHillLow, 0.3f);
    // A nearer fold of the hills, a shade darker, breaks up the slope down to the road.
    auto fold = [=](float x) { return kMidGround - 1.0f + Window(kMid, x) * 0.18f * std::sin(2.1f * x - phase); };
    Ground(c, kMid, fold, kMidGround - 0.7f, Hex(0x2A2362), Hex(0x211B52), 0.18f);
    return c;
}

// ---- path: the road the landscape travels along ----

constexpr float kBankTop = 1.15f;
constexpr float kRoadTop = 0.5f;
constexpr float kRoadBottom = -0.2f;
const Color kBank = Hex(0x211B50);
const Color kRoad = Hex(0x4A3B7E);
const Color kRoadLow = Hex(0x3A2E6A);

void Lamp(Canvas &c, float x)
{
    const Color post = Hex(0x17133A);
    c.Fill(kPath.Box(x - 0.025f, kRoadTop - 0.05f, x + 0.025f, kRoadTop + 0.85f, 0.01f), Solid(post));
    c.Fill(kPath.Box(x - 0.07f, kRoadTop + 0.83f, x + 0.07f, kRoadTop + 0.9f, 0.02f), Solid(post));
    Glow(c, kPath, x, kRoadTop + 0.77f, 0.5f, kGold, 0.45f);
    Glow(c, kPath, x, kRoadTop + 0.1f, 0.45f, kGold, 0.18f);
    c.Fill(kPath.Disc(x, kRoadTop + 0.77f, 0.06f), Solid(kGoldLight));
}

void Fence(Canvas &c, float x0, float x1)
{
    const Color wood = Hex(0x2C2462);
    for (float x = x0; x <= x1 + 0.01f; x += 0.3f)
        c.Fill(kPath.Box(x - 0.03f, kRoadTop + 0.02f, x + 0.03f, kRoadTop + 0.36f, 0.015f), Solid(wood));
    for (float y : {kRoadTop + 0.14f, kRoadTop + 0.28f})
        c.Fill(kPath.Box(x0 - 0.05f, y - 0.025f, x1 + 0.05f, y + 0.025f, 0.01f), Solid(wood));
}

Canvas DrawPath(int variant)
{
    Canvas c(kPath.PixelWidth(), kPath.PixelHeight());
    const float bump = 0.08f + 0.03f * float(variant);
    auto bank = [=](float x) { return kBankTop + Window(kPath, x) * bump * std::sin(2.6f * x + float(variant)); };
    Ground(c, kPath, bank, kBankTop + bump + 0.1f, kBank, Hex(0x1B1644), 0.25f);
    // Grass tufts along the bank's crest.
    Rng rng(201u + uint32_t(variant));
    for (float x = -kPath.halfWidth + 0.25f; x < kPath.halfWidth - 0.25f; x += rng.Range(0.25f, 0.5f)) {
        const float y = bank(x) - 0.02f;
        for (float lean : {-0.06f, 0.0f, 0.06f})
            c.Fill(Polygon({kPath.P(x - 0.03f + lean * 0.3f, y), kPath.P(x + lean, y + rng.Range(0.1f, 0.18f)),
                            kPath.P(x + 0.03f + lean * 0.3f, y)}),
                   Solid(kBank));
    }
    switch (variant) {
    case 0: Lamp(c, 0.0f); break;
    case 1: Fence(c, -1.2f, 0.9f); break;
    default:
        CrateStack(c, kPath, -0.6f, kRoadTop - 0.02f, 0.3f, 2, Hex(0x2C2462));
        CrateStack(c, kPath, -0.2f, kRoadTop - 0.02f, 0.26f, 1, Hex(0x2C2462));
        break;
    }
    // The road, straight from side to side, with a lit edge and pebbles.
    const Shape road = kPath.Box(-kPath.halfWidth - 0.1f, kRoadBottom, kPath.halfWidth + 0.1f, kRoadTop, 0.0f);
    c.Fill(road, Linear(kPath.P(0.0f, kRoadTop), kPath.P(0.0f, kRoadBottom), kRoad, kRoadLow));
    c.Fill(kPath.Box(-kPath.halfWidth - 0.1f, kRoadTop - 0.04f, kPath.halfWidth + 0.1f, kRoadTop, 0.0f),
           Solid(Hex(0x6A58A8)));
    for (int i = 0; i < 26; ++i) {
        const float x = rng.Range(-kPath.halfWidth + 0.1f, kPath.halfWidth - 0.1f);
        const float y = rng.Range(kRoadBottom + 0.08f, kRoadTop - 0.1f);
        c.Fill(Ellipse(kPath.P(x, y), {WorldFrame::L(rng.Range(0.02f, 0.05f)), WorldFrame::L(0.015f)}),
               Solid(WithAlpha(Hex(0x2E2560), 0.7f)));
    }
    // Below the road the ground falls away into the floor layer.
    c.Fill(kPath.Box(-kPath.halfWidth - 0.1f, -kPath.halfHeight - 0.1f, kPath.halfWidth + 0.1f, kRoadBottom, 0.0f),
           Linear(kPath.P(0.0f, kRoadBottom), kPath.P(0.0f, -kPath.halfHeight), Hex(0x241D54), Hex(0x1A1545)));
    c.Fill(kPath.Box(-kPath.halfWidth - 0.1f, kRoadBottom - 0.03f, kPath.halfWidth + 0.1f, kRoadBottom, 0.0f),
           Solid(Hex(0x2E2566)));
    return c;
}

// ---- floor: the near ground at the bottom of the screen ----

constexpr float kFloorTop = 0.85f;
const Color kFloorColour = Hex(0x16113A);

Canvas DrawFloor(int variant)
{
    Canvas c(kFloor.PixelWidth(), kFloor.PixelHeight());
    auto top = [=](float x) {
        return kFloorTop + Window(kFloor, x) * 0.08f * std::sin(3.0f * x + 2.0f * float(variant));
    };
    Ground(c, kFloor, top, kFloorTop + 0.2f, kFloorColour, Hex(0x0E0B28), 0.3f);
    Rng rng(301u + uint32_t(variant));
    // Stones half sunk in the ground.
    for (int i = 0; i < 4; ++i) {
        const float x = rng.Range(-kFloor.halfWidth + 0.3f, kFloor.halfWidth - 0.3f);
        const float y = top(x) - rng.Range(0.12f, 0.4f);
        const Shape stone = Ellipse(kFloor.P(x, y), {WorldFrame::L(rng.Range(0.1f, 0.2f)), WorldFrame::L(0.07f)});
        c.Fill(stone, Solid(Hex(0x241D52)));
        c.InnerEdge(stone, {0.0f, 4.0f}, 3.0f, WithAlpha(kRimLight, 0.35f));
    }
    for (float x = -kFloor.halfWidth + 0.15f; x < kFloor.halfWidth - 0.15f; x += rng.Range(0.12f, 0.3f)) {
        const float y = top(x) - 0.02f;
        const float h = rng.Range(0.08f, 0.2f);
        c.Fill(
            Polygon({kFloor.P(x - 0.025f, y), kFloor.P(x + rng.Range(-0.05f, 0.05f), y + h), kFloor.P(x + 0.025f, y)}),
            Solid(kFloorColour));
    }
    return c;
}

// ---- foreground: big dark plants passing close by, drawn opaque and shown see-through ----

const Color kForeColour = Hex(0x0B0920);

void Blade(Canvas &c, float x, float lean, float height, float width)
{
    const float base = -kFore.halfHeight - 0.05f;
    c.Fill(Polygon({kFore.P(x - width, base), kFore.P(x + lean * 0.5f - width * 0.4f, base + height * 0.6f),
                    kFore.P(x + lean, base + height), kFore.P(x + lean * 0.5f + width * 0.4f, base + height * 0.6f),
                    kFore.P(x + width, base)}),
           Solid(kForeColour));
}

Canvas DrawFore(int variant)
{
    Canvas c(kFore.PixelWidth(), kFore.PixelHeight());
    Rng rng(401u + uint32_t(variant));
    const float base = -kFore.halfHeight;
    switch (variant) {
    case 0: // a clump of tall grass
        for (int i = 0; i < 14; ++i)
            Blade(c, rng.Range(-1.2f, 1.2f), rng.Range(-0.5f, 0.5f), rng.Range(1.0f, 2.2f), rng.Range(0.05f, 0.09f));
        break;
    case 1: { // a round bush
        Shape bush = kFore.Disc(0.0f, base + 0.7f, 0.75f);
        for (int i = 0; i < 6; ++i)
            bush =
                Union(bush, kFore.Disc(rng.Range(-1.0f, 1.0f), base + rng.Range(0.4f, 0.9f), rng.Range(0.35f, 0.55f)));
        c.Fill(bush, Solid(kForeColour));
        for (int i = 0; i < 5; ++i)
            Blade(c, rng.Range(-1.3f, 1.3f), rng.Range(-0.3f, 0.3f), rng.Range(0.9f, 1.5f), 0.05f);
        break;
    }
    case 2: { // a boulder with ferns
        const Shape rock = Ellipse(kFore.P(0.2f, base + 0.2f), {WorldFrame::L(1.0f), WorldFrame::L(0.85f)});
        c.Fill(rock, Solid(kForeColour));
        for (float side : {-1.0f, 1.0f})
            for (int i = 0; i < 4; ++i)
                Blade(c, side * rng.Range(0.6f, 1.2f), side * rng.Range(0.2f, 0.6f), rng.Range(0.9f, 1.6f), 0.07f);
        break;
    }
    default: // reeds with seed heads
        for (int i = 0; i < 9; ++i) {
            const float x = rng.Range(-1.3f, 1.3f), lean = rng.Range(-0.2f, 0.2f), h = rng.Range(1.5f, 2.5f);
            Blade(c, x, lean, h, 0.025f);
            c.Fill(Ellipse(kFore.P(x + lean * 0.95f, base + h * 0.92f), {WorldFrame::L(0.045f), WorldFrame::L(0.13f)}),
                   Solid(kForeColour));
        }
        for (int i = 0; i < 6; ++i)
            Blade(c, rng.Range(-1.4f, 1.4f), rng.Range(-0.4f, 0.4f), rng.Range(0.6f, 1.1f), 0.07f);
        break;
    }
    return c;
}

struct Layer {
    const char *folder;
    int pictures;
    std::function<Canvas(int)> draw;
    bool sparse = false; // smooth and big: stored at a lower density
};

} // namespace

void DrawTravelArt(AssetWriter &out)
{
    const Layer layers[] = {
        {AssetNames::SpriteSets::TravelBackSprites, 3,
         [](int i) { return i == 0   ? DrawBackCity()
                            : i == 1 ? DrawBackHills()
                                     : DrawBackPeaks(); },
         true},
        {AssetNames::SpriteSets::TravelMidSprites, 4, DrawMid},
        {AssetNames::SpriteSets::TravelPathSprites, 3, DrawPath},
        {AssetNames::SpriteSets::TravelForeFloorSprites, 3, DrawFloor},
        {AssetNames::SpriteSets::TravelForeSprites, 4, DrawFore},
    };
    struct Job {
        const Layer *layer;
        int index;
    };
    std::vector<Job> jobs;
    for (const Layer &layer : layers)
        for (int i = 0; i < layer.pictures; ++i)
            jobs.push_back({&layer, i});
    ParallelFor(int(jobs.size()), [&](int j) {
        const Job &job = jobs[size_t(j)];
        const std::string name{char('0' + job.index / 10), char('0' + job.index % 10)};
        const std::string path = std::string(job.layer->folder) + "/" + name;
        if (job.layer->sparse)
            out.SparseSprite(path, job.layer->draw(job.index));
        else
            out.Sprite(path, job.layer->draw(job.index));
    });
}
