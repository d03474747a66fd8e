#include "AssetWriter.h"
#include "Families.h"
#include "Palette.h"
#include "Parallel.h"
#include "ShapeOps.h"
#include "Style.h"
#include "TitleLettering.h"
#include "Units.h"
#include "game/common/AssetNames.h"

#include <cmath>
#include <functional>
#include <vector>

// The opening scene's picture (the lettering, then a moon-clasped crate falling onto it and its
// lid clicking), the menu's title (plate, lettering, shine and outline frames) and the statistics
// and credits box.
using namespace palette;

namespace {

constexpr float kDeg = kPi / 180.0f;
constexpr float kTitleScale = 2.0f / 3.0f; // of the usual density

// ---- Lettering ----------------------------------------------------------------------------

struct Lettering {
    Shape letters;
    Shape edge; // the dark rim round the gold
};

Lettering MakeLettering(Vec2 centre, float height, float rise, Rect area)
{
    const Shape letters = Baked(ArchedTitle("CRATELUNE", centre, height, height * 0.12f, 0.2f, rise), area);
    return {letters, Grow(letters, height * 0.1f)};
}

// Gold letters with a night-ink rim, lit from above, so they read on the sky and on the plate.
void PaintLettering(Canvas& c, const Lettering& l, float alpha = 1.0f)
{
    const float lift = l.letters.bounds.y1 - l.letters.bounds.y0;
    c.Fill(Move(l.edge, {0.0f, lift * 0.08f}), Solid(WithAlpha(kBlack, 0.45f * alpha)), lift * 0.08f);
    c.Fill(l.edge, Solid(WithAlpha(kInk, alpha)));
    c.Fill(l.letters, [&](Vec2 p) {
        const float t = Clamp01((p.y - l.letters.bounds.y0) / lift);
        const Color top = Mix(kGoldLight, kWhite, 0.35f);
        return WithAlpha(t < 0.55f ? Mix(top, kGold, t / 0.55f) : Mix(kGold, kGoldDeep, (t - 0.55f) / 0.45f), alpha);
    });
    c.InnerEdge(l.letters, {0.0f, lift * 0.06f}, lift * 0.05f, WithAlpha(kWhite, 0.7f * alpha));
    c.InnerEdge(l.letters, {0.0f, -lift * 0.05f}, lift * 0.05f, WithAlpha(Hex(0x8A5A10), 0.6f * alpha));
}

// A slanted band of light crossing the letters at x, with a bright core line.
void PaintShineBand(Canvas& c, const Shape& inside, float x, float halfBand)
{
    const float slope = std::tan(24.0f * kDeg);
    const float midY = (inside.bounds.y0 + inside.bounds.y1) * 0.5f;
    const auto across = [=](Vec2 p) { return p.x - x + (p.y - midY) * slope; };
    c.Fill(inside, [=](Vec2 p) {
        const float d = across(p);
        const float glow = 1.0f - SmoothStep(0.0f, halfBand, std::abs(d));
        const float core = 1.0f - SmoothStep(3.0f, 8.0f, std::abs(d + halfBand * 0.45f));
        return WithAlpha(kWhite, std::min(1.0f, 0.55f * glow + 0.45f * core));
    });
}

Shape Crescent(Vec2 centre, float r)
{
    return Subtract(Circle(centre, r), Circle({centre.x + r * 0.48f, centre.y - r * 0.22f}, r * 0.82f));
}

void PaintGlint(Canvas& c, Vec2 at, float r)
{
    c.Fill(Circle(at, r * 1.2f), Radial(at, r * 1.2f, WithAlpha(kGoldLight, 0.6f), WithAlpha(kGoldLight, 0.0f)));
    c.Fill(Sparkle(at, r, r * 0.18f), Solid(kWhite));
}

// ---- The crate ----------------------------------------------------------------------------

const Color kWoodLight = Hex(0xD9995A);
const Color kWood = Hex(0xB7773D);
const Color kWoodDeep = Hex(0x7F4A22);
const Color kWoodGroove = Hex(0x5A3217);
const Color kWoodRim = Hex(0x3A1E0E);

struct CratePose {
    Vec2 bottom;           // middle of the crate's base, pixels
    float width, height;   // pixels, squash and stretch included
    float lidLift = 0.0f;  // pixels the lid has risen
    float light = 0.0f;    // 0..1: moonlight spilling from the open lid
};

void PaintCrate(Canvas& c, const CratePose& pose)
{
    const float w = pose.width, h = pose.height;
    const float x0 = pose.bottom.x - w * 0.5f, x1 = pose.bottom.x + w * 0.5f;
    const float base = pose.bottom.y;
    const float seam = base - h * 0.7f;
    const float r = w * 0.06f;
    const float rim = w * 0.025f;

    const Shape body = RoundRectEdges(x0, seam, x1, base, r);
    const float lidOver = w * 0.03f;
    const Shape lid = RoundRectEdges(x0 - lidOver, base - h - pose.lidLift, x1 + lidOver, seam - pose.lidLift + rim, r);

    // Moonlight from inside, behind the lid.
    if (pose.light > 0.0f) {
        const Vec2 gap{pose.bottom.x, seam - pose.lidLift * 0.5f};
        const float reach = w * (0.4f + 0.3f * pose.light);
        c.Fill(Circle(gap, reach), Radial(gap, reach, WithAlpha(kMoon, 0.75f * pose.light), WithAlpha(kMoon, 0.0f)),
               2.0f);
        for (int i = -3; i <= 3; ++i) {
            const float a = (90.0f + float(i) * 17.0f) * kDeg;
            const Vec2 dir{std::cos(a), -std::sin(a)};
            const Vec2 from = gap + Vec2{dir.x * w * 0.1f, 0.0f};
            c.Fill(Stroke({from, from + dir * (reach * 0.95f)}, w * 0.018f),
                   Solid(WithAlpha(kMoon, 0.35f * pose.light)), w * 0.02f);
        }
        c.Fill(RoundRectEdges(x0 + rim, seam - pose.lidLift, x1 - rim, seam + rim, r * 0.5f),
               Solid(WithAlpha(Mix(kMoon, kGoldLight, 0.4f), std::min(1.0f, pose.light * 1.5f))));
    }

    // Body: planks between dark grooves, gold straps at the ends.
    c.Fill(Grow(body, rim), Solid(kWoodRim));
    c.Fill(body, VerticalGradient(body, kWood, kWoodDeep));
    for (int i = 1; i < 3; ++i) {
        const float y = seam + (base - seam) * float(i) / 3.0f;
        c.Fill(RoundRectEdges(x0, y - rim * 0.5f, x1, y + rim * 0.5f, rim * 0.5f), Solid(kWoodGroove));
        c.Fill(RoundRectEdges(x0, y + rim * 0.5f, x1, y + rim * 1.1f, rim * 0.3f), Solid(WithAlpha(kWoodLight, 0.5f)));
    }
    c.InnerEdge(body, {0.0f, rim * 1.2f}, rim, WithAlpha(kWoodLight, 0.8f));
    const float strap = w * 0.1f;
    for (float side : {0.0f, 1.0f}) {
        const float sx0 = side == 0.0f ? x0 + rim : x1 - rim - strap;
        const Shape band = RoundRectEdges(sx0, seam, sx0 + strap, base - rim, rim);
        c.Fill(band, VerticalGradient(band, kGold, kGoldDeep));
        c.InnerEdge(band, {0.0f, rim}, rim, WithAlpha(kGoldLight, 0.8f));
        for (float ry : {seam + (base - seam) * 0.25f, seam + (base - seam) * 0.75f})
            c.Fill(Circle({sx0 + strap * 0.5f, ry}, strap * 0.16f), Solid(kGoldDeep));
    }

    // Lid: one broad plank with a lighter top.
    c.Fill(Grow(lid, rim), Solid(kWoodRim));
    c.Fill(lid, VerticalGradient(lid, kWoodLight, kWood));
    c.InnerEdge(lid, {0.0f, rim * 1.4f}, rim, WithAlpha(Hex(0xF2C48A), 0.9f));
    c.InnerEdge(lid, {0.0f, -rim}, rim, WithAlpha(kWoodDeep, 0.7f));

    // The clasp: a crescent moon on a gold disc, hanging from the lid over the seam.
    const Vec2 clasp{pose.bottom.x, seam - pose.lidLift + h * 0.02f};
    const float cr = w * 0.15f;
    c.Fill(Circle(clasp, cr + rim * 1.3f), Solid(kWoodRim));
    c.Fill(Circle(clasp, cr), VerticalGradient(Circle(clasp, cr), kGoldLight, kGoldDeep));
    const Shape moon = Crescent({clasp.x - cr * 0.1f, clasp.y}, cr * 0.74f);
    c.Fill(Circle(clasp, cr * 0.84f), VerticalGradient(Circle(clasp, cr * 0.84f), kSkyLow, kSkyTop));
    c.Fill(moon, VerticalGradient(moon, kWhite, kMoon));
    c.Fill(Sparkle({clasp.x + cr * 0.42f, clasp.y - cr * 0.3f}, cr * 0.2f, cr * 0.05f), Solid(kWhite));
    c.InnerEdge(moon, {0.0f, -cr * 0.08f}, cr * 0.1f, WithAlpha(kGoldDeep, 0.5f));
}

// ---- Opening picture ----------------------------------------------------------------------

constexpr WorldFrame kOpeningFrame{2.7f, 2.2f};
constexpr float kCrateWidth = 2.0f;  // world units
constexpr float kCrateHeight = 1.45f;
constexpr float kRestBase = -0.72f;  // the crate's base, at rest on the lettering

struct OpeningScene {
    Lettering lettering;
    Vec2 moon;
    std::vector<Vec2> stars;
};

OpeningScene MakeOpeningScene()
{
    const int w = kOpeningFrame.PixelWidth();
    const int h = kOpeningFrame.PixelHeight();
    const Rect area{0.0f, 0.0f, float(w), float(h)};
    const float height = WorldFrame::L(0.62f);
    return {MakeLettering(kOpeningFrame.P(0.0f, -1.25f), height, 18.0f, area),
            kOpeningFrame.P(1.75f, 1.55f),
            {kOpeningFrame.P(-2.1f, 1.7f), kOpeningFrame.P(-1.3f, 1.1f), kOpeningFrame.P(-2.3f, 0.2f),
             kOpeningFrame.P(2.2f, 0.5f), kOpeningFrame.P(0.9f, 1.9f), kOpeningFrame.P(-0.6f, 1.85f)}};
}

struct Dust {
    float spread = 0.0f; // 0: none; grows as the puffs drift out
    float alpha = 0.0f;
};

Canvas OpeningFrame(const OpeningScene& scene, const CratePose* crate, Dust dust, float streaks, float sparkle)
{
    Canvas c(kOpeningFrame.PixelWidth(), kOpeningFrame.PixelHeight());
    // The sky's moon and stars, soft enough to sit behind the crate.
    c.Fill(Circle(scene.moon, 120.0f), Radial(scene.moon, 120.0f, WithAlpha(kMoon, 0.28f), WithAlpha(kMoon, 0.0f)));
    c.Fill(Crescent(scene.moon, 52.0f), Solid(WithAlpha(kMoon, 0.95f)));
    for (std::size_t i = 0; i < scene.stars.size(); ++i)
        c.Fill(Sparkle(scene.stars[i], i % 2 ? 11.0f : 16.0f, i % 2 ? 2.5f : 3.5f), Solid(WithAlpha(kWhite, 0.8f)));

    // Where the crate will land: a shadow that firms up as it comes.
    const Vec2 ground = kOpeningFrame.P(0.0f, kRestBase);
    const float nearness = crate ? Clamp01(1.0f - (ground.y - crate->bottom.y) / WorldFrame::L(2.5f)) : 0.0f;
    if (crate) {
        const float spread = WorldFrame::L(kCrateWidth) * (0.35f + 0.25f * nearness);
        c.Fill(Ellipse({ground.x, ground.y + 6.0f}, {spread, 16.0f}), Solid(WithAlpha(kBlack, 0.35f * nearness)), 18.0f);
    }
    PaintLettering(c, scene.lettering);

    if (crate) {
        // Streaks above a falling crate.
        if (streaks > 0.0f)
            for (float dx : {-0.32f, 0.0f, 0.32f}) {
                const float x = crate->bottom.x + dx * crate->width;
                const float top = crate->bottom.y - crate->height;
                c.Fill(Stroke({{x, top - 20.0f}, {x, top - 20.0f - 170.0f * streaks}}, 5.0f),
                       Linear({x, top}, {x, top - 190.0f * streaks}, WithAlpha(kMoon, 0.55f), WithAlpha(kMoon, 0.0f)),
                       3.0f);
            }
        PaintCrate(c, *crate);
    }

    // Puffs of dust out from under both sides of the crate.
    if (dust.alpha > 0.0f)
        for (float side : {-1.0f, 1.0f})
            for (int i = 0; i < 3; ++i) {
                const float out = WorldFrame::L(kCrateWidth) * (0.45f + dust.spread * (0.18f + 0.14f * float(i)));
                const float r = 18.0f + 10.0f * float(i) + 14.0f * dust.spread;
                const Vec2 at{ground.x + side * out, ground.y - 8.0f - r * 0.6f - dust.spread * 10.0f * float(i)};
                c.Fill(Circle(at, r), Solid(WithAlpha(Hex(0xD8CCF0), dust.alpha * (0.75f - 0.15f * float(i)))), 6.0f);
            }

    if (sparkle > 0.0f && crate) {
        const float top = crate->bottom.y - crate->height;
        PaintGlint(c, {crate->bottom.x - crate->width * 0.62f, top + 10.0f}, 26.0f * sparkle);
        PaintGlint(c, {crate->bottom.x + crate->width * 0.6f, top - 20.0f}, 20.0f * sparkle);
    }
    return c;
}

CratePose CrateAt(float baseY, float squashX, float squashY, float lidLift = 0.0f, float light = 0.0f)
{
    return {kOpeningFrame.P(0.0f, baseY), WorldFrame::L(kCrateWidth) * squashX, WorldFrame::L(kCrateHeight) * squashY,
            lidLift, light};
}

// Empty sky, a fall that speeds up, a squash on landing, a rebound and rest.
std::vector<Canvas> ChestFallingFrames(const OpeningScene& scene)
{
    struct Step {
        bool crate;
        float base, sx, sy;
        Dust dust;
        float streaks, sparkle;
    };
    const Step steps[] = {
        {false, 0, 1, 1, {}, 0, 0},
        {true, 2.85f, 0.94f, 1.08f, {}, 0.4f, 0},
        {true, 2.2f, 0.92f, 1.1f, {}, 0.7f, 0},
        {true, 1.3f, 0.9f, 1.12f, {}, 1.0f, 0},
        {true, 0.2f, 0.9f, 1.12f, {}, 1.0f, 0},
        {true, kRestBase, 1.18f, 0.78f, {0.1f, 0.9f}, 0, 0},
        {true, kRestBase + 0.1f, 0.95f, 1.06f, {0.45f, 0.75f}, 0, 0},
        {true, kRestBase, 1.04f, 0.96f, {0.75f, 0.5f}, 0, 0},
        {true, kRestBase, 1.0f, 1.0f, {1.0f, 0.25f}, 0, 0.6f},
        {true, kRestBase, 1.0f, 1.0f, {}, 0, 0},
    };
    std::vector<Canvas> frames(std::size(steps), Canvas(1, 1));
    ParallelFor(int(std::size(steps)), [&](int i) {
        const Step& s = steps[i];
        const CratePose pose = CrateAt(s.base, s.sx, s.sy);
        frames[std::size_t(i)] = OpeningFrame(scene, s.crate ? &pose : nullptr, s.dust, s.streaks, s.sparkle);
    });
    return frames;
}

// The lid peeks open on moonlight and clicks shut (played forward and back); frame 0 is the
// crate at rest, as the fall ends.
std::vector<Canvas> ClickingFrames(const OpeningScene& scene)
{
    const float lifts[] = {0.0f, 16.0f, 34.0f, 48.0f};
    const float lights[] = {0.0f, 0.35f, 0.75f, 1.0f};
    std::vector<Canvas> frames(std::size(lifts), Canvas(1, 1));
    ParallelFor(int(std::size(lifts)), [&](int i) {
        const CratePose pose = CrateAt(kRestBase, 1.0f, 1.0f, lifts[i], lights[i]);
        frames[std::size_t(i)] = OpeningFrame(scene, &pose, {}, 0, i == 3 ? 0.8f : 0.0f);
    });
    return frames;
}

// ---- Menu title ---------------------------------------------------------------------------

constexpr WorldFrame kTitleFrame{2.55f, 0.72f};
constexpr int kShineFrames = 8;
constexpr int kOutLineFrames = 12;

Lettering MenuLettering()
{
    const Rect area{0.0f, 0.0f, float(kTitleFrame.PixelWidth()), float(kTitleFrame.PixelHeight())};
    return MakeLettering(kTitleFrame.P(0.0f, -0.02f), WorldFrame::L(0.6f), 14.0f, area);
}

Canvas TitleBackground()
{
    Canvas c(kTitleFrame.PixelWidth(), kTitleFrame.PixelHeight());
    const Shape plate = kTitleFrame.Box(-2.45f, -0.55f, 2.45f, 0.62f, 0.5f);
    DrawPanel(c, plate, {.top = kPanelTop,
                         .bottom = kPanel,
                         .rim = kRimLight,
                         .rimWidth = 6.0f,
                         .light = WithAlpha(kWhite, 0.16f),
                         .shade = WithAlpha(kInk, 0.4f),
                         .bevel = 9.0f,
                         .shadow = WithAlpha(kBlack, 0.5f),
                         .shadowOffset = {0.0f, 6.0f},
                         .shadowBlur = 10.0f});
    // A crescent and two stars on the plate's shoulders.
    const Vec2 moon = kTitleFrame.P(2.12f, 0.38f);
    c.Fill(Circle(moon, 34.0f), Radial(moon, 34.0f, WithAlpha(kMoon, 0.35f), WithAlpha(kMoon, 0.0f)));
    c.Fill(Crescent(moon, 17.0f), Solid(kMoon));
    c.Fill(Sparkle(kTitleFrame.P(-2.15f, 0.36f), 13.0f, 3.0f), Solid(WithAlpha(kWhite, 0.85f)));
    c.Fill(Sparkle(kTitleFrame.P(-1.95f, -0.33f), 9.0f, 2.0f), Solid(WithAlpha(kWhite, 0.6f)));
    return c;
}

Canvas TitleLetteringCanvas(const Lettering& l)
{
    Canvas c(kTitleFrame.PixelWidth(), kTitleFrame.PixelHeight());
    PaintLettering(c, l);
    return c;
}

// The band crosses left to right; the last two frames leave a glint where it goes out.
std::vector<Canvas> ShineFrames(const Lettering& l)
{
    std::vector<Canvas> frames(kShineFrames, Canvas(1, 1));
    ParallelFor(kShineFrames, [&](int i) {
        Canvas c = TitleLetteringCanvas(l);
        const float x = Lerp(l.letters.bounds.x0 - 20.0f, l.letters.bounds.x1 + 40.0f, float(i) / float(kShineFrames - 1));
        PaintShineBand(c, l.letters, x, 44.0f);
        if (i >= kShineFrames - 2)
            PaintGlint(c, {l.letters.bounds.x1 - 10.0f, l.letters.bounds.y0 + 18.0f}, i == kShineFrames - 1 ? 24.0f : 16.0f);
        frames[std::size_t(i)] = std::move(c);
    });
    return frames;
}

// A moonlit line drawn round the letters from left to right, led by a bright tip; the last frame
// holds it whole.
std::vector<Canvas> OutLineFrames(const Lettering& l)
{
    const Shape ring = Subtract(Grow(l.letters, 15.0f), Grow(l.letters, 8.0f));
    const float x0 = ring.bounds.x0, x1 = ring.bounds.x1;
    std::vector<Canvas> frames(kOutLineFrames, Canvas(1, 1));
    ParallelFor(kOutLineFrames, [&](int i) {
        Canvas c(kTitleFrame.PixelWidth(), kTitleFrame.PixelHeight());
        const float reach = Lerp(x0, x1 + 30.0f, float(i + 1) / float(kOutLineFrames));
        const Shape drawn = Within(ring, RoundRectEdges(0.0f, 0.0f, reach, float(c.Height()), 0.0f));
        c.Fill(Grow(drawn, 6.0f), Solid(WithAlpha(kMoon, 0.25f)), 8.0f);
        c.Fill(drawn, [=](Vec2 p) {
            const float tip = 1.0f - SmoothStep(0.0f, 90.0f, reach - p.x);
            return Mix(kMoon, kWhite, tip);
        });
        if (i + 1 < kOutLineFrames) {
            const Vec2 at{reach, (ring.bounds.y0 + ring.bounds.y1) * 0.5f};
            c.Fill(Circle(at, 28.0f), Radial(at, 28.0f, WithAlpha(kWhite, 0.5f), WithAlpha(kWhite, 0.0f)));
        }
        frames[std::size_t(i)] = std::move(c);
    });
    return frames;
}

// ---- Info box -----------------------------------------------------------------------------

constexpr int kPanelSide = 184; // one world unit: the box starts folded to this
constexpr int kPanelCorner = 56;
constexpr SpriteMeta::Border kPanelSlice{
    .left = kPanelCorner, .bottom = kPanelCorner, .right = kPanelCorner, .top = kPanelCorner};

Canvas InfoBoxPanel()
{
    Canvas c(kPanelSide, kPanelSide);
    const float inset = 12.0f;
    const Shape body = RoundRectEdges(inset, inset, kPanelSide - inset, kPanelSide - inset, 34.0f);
    DrawPanel(c, body, {.top = kPanelTop,
                        .bottom = kPanel,
                        .rim = kGoldDeep,
                        .rimWidth = 6.0f,
                        .light = WithAlpha(kWhite, 0.18f),
                        .shade = WithAlpha(kInk, 0.4f),
                        .bevel = 9.0f,
                        .shadow = WithAlpha(kBlack, 0.55f),
                        .shadowOffset = {0.0f, 5.0f},
                        .shadowBlur = 9.0f});
    // A thin gold line inside the rim, kept within the slice border so it frames any size.
    const Shape line = Subtract(Grow(body, -14.0f), Grow(body, -17.0f));
    c.Fill(line, Solid(WithAlpha(kGold, 0.55f)));
    c.Fill(Subtract(Grow(body, -6.0f), Grow(body, -8.0f)), Solid(WithAlpha(kGoldLight, 0.6f)));
    return c;
}

} // namespace

void DrawTitleArt(AssetWriter& out)
{
    // The title's big round letters and soft glows keep their look at a lower density; the
    // opening's frames come before the browser's first frame.
    const OpeningScene scene = MakeOpeningScene();
    out.SparseSpriteSet(AssetNames::SpriteSets::ChestFalling, ChestFallingFrames(scene), {}, kTitleScale);
    out.SparseSpriteSet(AssetNames::SpriteSets::Clicking, ClickingFrames(scene), {}, kTitleScale);

    const Lettering lettering = MenuLettering();
    out.SparseSprite(AssetNames::Sprites::TitleBackground, TitleBackground(), {}, kTitleScale);
    out.SparseSprite(AssetNames::Sprites::TitleLettering, TitleLetteringCanvas(lettering), {}, kTitleScale);
    out.SparseSpriteSet(AssetNames::SpriteSets::TitleShine, ShineFrames(lettering), {}, kTitleScale);
    out.SparseSpriteSet(AssetNames::SpriteSets::TitleOutLine, OutLineFrames(lettering), {}, kTitleScale);

    out.Sprite(AssetNames::Sprites::InfoBoxPanel, InfoBoxPanel(), {.border = kPanelSlice});
}
