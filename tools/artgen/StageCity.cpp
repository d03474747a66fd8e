#include "Palette.h"
#include "Rng.h"
#include "StageKit.h"
#include "Style.h"
#include "game/common/AssetNames.h"

// The third stage: a city at dusk, towers rising into the open sky, lit windows, blinking masts.
using namespace palette;

namespace {

struct Tower {
    float x, halfWidth, top;
    bool mast;
};

// Towers of the far skyline; their tops show in the gap above the board.
std::vector<Tower> FarTowers()
{
    Rng rng(5u);
    std::vector<Tower> towers;
    for (float x = -3.9f; x < 3.9f;) {
        const float half = rng.Range(0.16f, 0.34f);
        towers.push_back({x + half, half, rng.Range(1.9f, 2.95f), rng.Next() < 0.35f});
        x += half * 2.0f + rng.Range(0.02f, 0.12f);
    }
    return towers;
}

void DrawWindows(Canvas& c, const Tower& t, float from, float to, Rng& rng, float lit)
{
    for (float y = t.top - 0.16f; y > from; y -= 0.17f) {
        if (y > to)
            continue;
        for (float x = t.x - t.halfWidth + 0.08f; x < t.x + t.halfWidth - 0.06f; x += 0.13f) {
            if (rng.Next() > lit)
                continue;
            c.Fill(kStage.Box(x, y - 0.07f, x + 0.06f, y, 0.01f), Solid(WithAlpha(Hex(0xFFD98A), rng.Range(0.45f, 0.85f))));
        }
    }
}

Canvas DrawCity(Landmark mark)
{
    Canvas c(kStage.PixelWidth(), kStage.PixelHeight());
    FillSky(c, {{6.0f, Hex(0x131038)}, {3.6f, Hex(0x2E2770)}, {2.2f, Hex(0x7A4A9A)}, {0.5f, Hex(0xD0709A)},
                {-3.0f, Hex(0xF4A070)}});
    Rng stars(3u);
    for (int i = 0; i < 40; ++i) {
        const float x = stars.Range(-3.7f, 3.7f), y = stars.Range(3.3f, 5.9f);
        c.Fill(kStage.Disc(x, y, stars.Range(0.006f, 0.014f)), Solid(WithAlpha(kWhite, stars.Range(0.4f, 0.9f))), 1.5f);
    }
    // A thin moon.
    if (mark == Landmark::Shown) {
        const Shape moon = Subtract(kStage.Disc(1.55f, 3.05f, 0.22f), kStage.Disc(1.65f, 3.12f, 0.19f));
        DrawGlow(c, 1.5f, 3.0f, 0.8f, Hex(0xFFE9C0), 0.25f);
        c.Fill(moon, Solid(Hex(0xFFF1D0)));
    }
    Rng rng(9u);
    const Color far = Hex(0x3A2C72);
    for (const Tower& t : FarTowers()) {
        c.Fill(kStage.Box(t.x - t.halfWidth, -6.1f, t.x + t.halfWidth, t.top, 0.02f), Solid(far));
        c.Fill(kStage.Box(t.x - t.halfWidth, t.top - 0.05f, t.x + t.halfWidth, t.top, 0.02f), Solid(Hex(0x5A4392)));
        if (t.mast)
            c.Fill(Stroke({kStage.P(t.x, t.top), kStage.P(t.x, t.top + 0.3f)}, 2.5f), Solid(far));
        DrawWindows(c, t, 1.7f, 3.4f, rng, 0.35f);
    }
    // Near blocks along the street, below the belt.
    const Color nearColour = Hex(0x1E1746);
    Rng near(13u);
    for (float x = -3.9f; x < 3.9f;) {
        const float half = near.Range(0.25f, 0.5f);
        const Tower t{x + half, half, near.Range(-4.45f, -3.7f), false};
        c.Fill(kStage.Box(t.x - t.halfWidth, -6.1f, t.x + t.halfWidth, t.top, 0.03f), Solid(nearColour));
        DrawWindows(c, t, -6.0f, t.top, near, 0.45f);
        x += half * 2.0f + near.Range(0.0f, 0.06f);
    }
    // Side blocks framing wide windows.
    for (float side : {-1.0f, 1.0f}) {
        const Tower t{side * 3.55f, 0.4f, side < 0.0f ? 1.2f : 0.4f, false};
        c.Fill(kStage.Box(t.x - t.halfWidth, -6.1f, t.x + t.halfWidth, t.top, 0.03f), Solid(nearColour));
        DrawWindows(c, t, -3.5f, t.top, near, 0.4f);
    }
    return c;
}

void Blink(Canvas& c, float phase)
{
    int n = 0;
    for (const Tower& t : FarTowers()) {
        if (!t.mast)
            continue;
        const float level = std::max(0.0f, Wave(phase, float(n++) * 0.37f));
        DrawGlow(c, t.x, t.top + 0.32f, 0.14f, Hex(0xFF5C6C), 0.8f * level);
        c.Fill(kStage.Disc(t.x, t.top + 0.32f, 0.025f), Solid(Mix(Hex(0x7A2A3A), Hex(0xFF8A95), level)));
    }
    // A plane crossing high up, lights alternating.
    const float x = -1.9f + 0.5f * phase, y = 4.2f + 0.05f * phase;
    c.Fill(kStage.Disc(x, y, 0.018f), Solid(WithAlpha(kWhite, 0.9f)));
    DrawGlow(c, x - 0.05f, y, 0.08f, (int(phase * 4.0f) % 2) ? Hex(0x5CE0A0) : Hex(0xFF5C6C), 0.9f);
}

} // namespace

Stage CityStage()
{
    return {AssetNames::SpriteSets::BackgroundStandard, AssetNames::Sprites::BackgroundStandardWing, 4, DrawCity,
            [](Canvas& c, float phase, Landmark) { Blink(c, phase); }};
}
