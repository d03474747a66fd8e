#include "Palette.h"
#include "Rng.h"
#include "StageKit.h"
#include "Style.h"
#include "game/common/AssetNames.h"

// The second stage: a jungle at golden hour, vines and leaves framing the board, fireflies.
using namespace palette;

namespace {

const Color kCanopyFar = Hex(0x1F7A5E);
const Color kCanopyMid = Hex(0x145C4A);
const Color kLeaf = Hex(0x0E4A3C);
const Color kLeafVein = Hex(0x2E8A66);

float Canopy(float x, float base, float bump, float seed)
{
    return base + bump * (0.55f * std::abs(std::sin(1.7f * x + seed)) + 0.3f * std::abs(std::sin(3.1f * x + 2.0f * seed)));
}

// A pointed leaf from `stem` along `angle` (radians, world axes), `length` units long.
void DrawLeaf(Canvas& c, Vec2 stem, float angle, float length, float width, Color colour)
{
    const Vec2 dir{std::cos(angle), std::sin(angle)};
    const Vec2 side{-dir.y, dir.x};
    std::vector<Vec2> outline;
    for (int i = 0; i <= 12; ++i) {
        const float t = float(i) / 12.0f;
        const Vec2 w = stem + dir * (length * t) + side * (width * std::sin(kPi * t) * (1.0f - 0.3f * t));
        outline.push_back(kStage.P(w.x, w.y));
    }
    for (int i = 11; i >= 1; --i) {
        const float t = float(i) / 12.0f;
        const Vec2 w = stem + dir * (length * t) - side * (width * std::sin(kPi * t) * (1.0f - 0.3f * t));
        outline.push_back(kStage.P(w.x, w.y));
    }
    c.Fill(Polygon(outline), Solid(colour), 2.0f);
    const Vec2 tip = stem + dir * (length * 0.9f);
    c.Fill(Stroke({kStage.P(stem.x, stem.y), kStage.P(tip.x, tip.y)}, 2.0f), Solid(WithAlpha(kLeafVein, 0.7f)));
}

void DrawVine(Canvas& c, float x, float bottom, float sway, Rng& rng)
{
    std::vector<Vec2> line;
    for (float y = 6.1f; y >= bottom; y -= 0.1f)
        line.push_back(kStage.P(x + sway * std::sin((6.1f - y) * 1.3f), y));
    c.Fill(Stroke(line, 4.0f), Solid(kLeaf));
    for (float y = 5.8f; y > bottom + 0.1f; y -= rng.Range(0.28f, 0.42f)) {
        const float vx = x + sway * std::sin((6.1f - y) * 1.3f);
        const float side = rng.Next() < 0.5f ? 1.0f : -1.0f;
        DrawLeaf(c, {vx, y}, -kPi * 0.5f + side * 0.9f, 0.26f, 0.08f, kLeaf);
    }
}

Canvas DrawJungle(Landmark mark)
{
    Canvas c(kStage.PixelWidth(), kStage.PixelHeight());
    FillSky(c, {{6.0f, Hex(0x0C3A3E)}, {3.6f, Hex(0x1E6F63)}, {2.0f, Hex(0x5FAF7E)}, {0.0f, Hex(0x3E9470)},
                {-6.0f, Hex(0x1B5E4A)}});
    // Warm sun low in the open sky, and its light falling through the leaves.
    if (mark == Landmark::Shown) {
        DrawGlow(c, -1.2f, 2.55f, 2.4f, Hex(0xFFE9A0), 0.5f);
        c.Fill(kStage.Disc(-1.2f, 2.55f, 0.36f),
               Radial(kStage.P(-1.3f, 2.65f), WorldFrame::L(0.5f), Hex(0xFFFBE0), Hex(0xFFD97A)));
    }
    for (float x : {-2.4f, -0.3f, 1.6f}) {
        const Shape beam = Polygon({kStage.P(x - 0.2f, 6.2f), kStage.P(x + 0.25f, 6.2f), kStage.P(x + 1.6f, -6.0f),
                                    kStage.P(x + 0.6f, -6.0f)});
        c.Fill(beam, Solid(WithAlpha(Hex(0xFFF4C0), 0.05f)), 40.0f);
    }
    c.Fill(BelowCurve([](float x) { return Canopy(x, 1.82f, 0.42f, 0.3f); }, 2.3f), Solid(kCanopyFar));
    c.Fill(BelowCurve([](float x) { return Canopy(x, -4.35f, 0.5f, 1.1f); }, -3.8f), Solid(kCanopyMid));
    c.Fill(BelowCurve([](float x) { return Canopy(x, -5.1f, 0.35f, 2.4f); }, -4.7f), Solid(kLeaf));
    Rng rng(11u);
    for (const Vec2 vine : {Vec2{-3.5f, 0.8f}, Vec2{-2.95f, 2.3f}, Vec2{-2.55f, 3.9f}, Vec2{2.6f, 3.7f},
                            Vec2{3.0f, 2.1f}, Vec2{3.45f, 0.2f}})
        DrawVine(c, vine.x, vine.y, 0.08f, rng);
    // Broad leaves reaching in from the sides.
    for (const Vec2 at : {Vec2{-3.9f, -1.2f}, Vec2{-3.9f, -2.9f}, Vec2{3.9f, -0.6f}, Vec2{3.9f, -2.4f}}) {
        const float inwards = at.x < 0.0f ? 0.35f : kPi - 0.35f;
        DrawLeaf(c, at, inwards, 1.3f, 0.42f, kCanopyMid);
        DrawLeaf(c, at + Vec2{0.0f, -0.3f}, inwards - (at.x < 0.0f ? 0.5f : -0.5f), 1.1f, 0.36f, kLeaf);
    }
    return c;
}

void Fireflies(Canvas& c, float phase)
{
    Rng rng(23u);
    for (int i = 0; i < 18; ++i) {
        const bool gap = i < 10;
        const float x = gap ? rng.Range(-2.6f, 2.6f) : (rng.Next() < 0.5f ? -1.0f : 1.0f) * rng.Range(2.9f, 3.6f);
        const float y = gap ? rng.Range(2.0f, 3.3f) : rng.Range(-3.8f, 5.5f);
        const float offset = rng.Next();
        const float fx = x + 0.09f * Wave(phase, offset), fy = y + 0.06f * Wave(phase, offset + 0.25f);
        const float level = 0.45f + 0.55f * std::max(0.0f, Wave(phase, offset * 2.0f));
        DrawGlow(c, fx, fy, 0.16f, Hex(0xE6FF8A), 0.55f * level);
        c.Fill(kStage.Disc(fx, fy, 0.022f), Solid(WithAlpha(Hex(0xF8FFD0), level)), 2.0f);
    }
}

} // namespace

Stage JungleStage()
{
    return {AssetNames::SpriteSets::BackgroundHundredShapes, AssetNames::Sprites::BackgroundHundredShapesWing, 4,
            DrawJungle, [](Canvas& c, float phase, Landmark) { Fireflies(c, phase); }};
}
