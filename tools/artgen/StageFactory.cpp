#include "Palette.h"
#include "StageKit.h"
#include "Style.h"
#include "game/common/AssetNames.h"

// The fourth stage: a factory at sunset, chimneys smoking into the open sky, gears turning at
// the sides, beacons flashing. Played fast, so the motion is small per frame.
using namespace palette;

namespace {

const Color kIron = Hex(0x3B2238);
const Color kIronLight = Hex(0x5A3550);

struct Chimney {
    float x, halfWidth, top;
};
constexpr Chimney kChimneys[] = {{-2.25f, 0.17f, 2.55f}, {-0.55f, 0.13f, 2.15f}, {1.0f, 0.2f, 2.85f}, {2.4f, 0.14f, 2.3f}};

struct Gear {
    float x, y, radius;
    int teeth;
    float direction;
};
constexpr Gear kGears[] = {{-3.55f, 0.6f, 0.85f, 12, 1.0f}, {-3.3f, -1.5f, 0.55f, 8, -1.0f},
                           {3.55f, -0.4f, 0.95f, 12, -1.0f}, {3.35f, 2.0f, 0.5f, 8, 1.0f}};

Shape GearShape(const Gear& g, float turn)
{
    std::vector<Vec2> pts;
    const int steps = g.teeth * 4;
    for (int i = 0; i < steps; ++i) {
        const float a = turn + 2.0f * kPi * float(i) / float(steps);
        const float r = (i % 4 < 2) ? g.radius : g.radius * 0.82f;
        pts.push_back(kStage.P(g.x + std::cos(a) * r, g.y + std::sin(a) * r));
    }
    return Subtract(Polygon(pts), kStage.Disc(g.x, g.y, g.radius * 0.3f));
}

Canvas DrawFactory()
{
    Canvas c(kStage.PixelWidth(), kStage.PixelHeight());
    FillSky(c, {{6.0f, Hex(0x23132E)}, {3.8f, Hex(0x5A2440)}, {2.2f, Hex(0xB44C48)}, {0.0f, Hex(0xE07A4A)},
                {-4.0f, Hex(0xF0A058)}});
    DrawGlow(c, 0.2f, 1.9f, 3.0f, Hex(0xFFC070), 0.35f);
    for (const Chimney& k : kChimneys) {
        c.Fill(kStage.Box(k.x - k.halfWidth, -6.1f, k.x + k.halfWidth, k.top, 0.02f), Solid(kIron));
        c.Fill(kStage.Box(k.x - k.halfWidth - 0.04f, k.top - 0.1f, k.x + k.halfWidth + 0.04f, k.top, 0.02f),
               Solid(kIronLight));
        for (float band : {0.35f, 0.6f})
            c.Fill(kStage.Box(k.x - k.halfWidth, k.top - band - 0.08f, k.x + k.halfWidth, k.top - band, 0.0f),
                   Solid(WithAlpha(Hex(0xF0E0D0), 0.55f)));
    }
    // Saw-tooth roofs and a pipe run below the belt.
    std::vector<Vec2> roof{kStage.P(-3.9f, -6.1f)};
    for (float x = -3.9f; x < 3.9f; x += 0.7f) {
        roof.push_back(kStage.P(x, -4.55f));
        roof.push_back(kStage.P(x + 0.5f, -4.05f));
        roof.push_back(kStage.P(x + 0.5f, -4.55f));
    }
    roof.push_back(kStage.P(3.9f, -4.55f));
    roof.push_back(kStage.P(3.9f, -6.1f));
    c.Fill(Polygon(roof), Solid(Hex(0x2A1628)));
    c.Fill(Stroke({kStage.P(-3.9f, -4.75f), kStage.P(3.9f, -4.75f)}, 9.0f), Solid(kIronLight));
    return c;
}

void Machinery(Canvas& c, float phase)
{
    for (const Gear& g : kGears) {
        // One tooth's worth of turn per loop, so the loop joins up.
        const float turn = g.direction * phase * 2.0f * kPi / float(g.teeth);
        c.Fill(GearShape(g, turn), Solid(WithAlpha(kIron, 0.9f)));
        c.Fill(InnerBand(kStage.Disc(g.x, g.y, g.radius * 0.55f), 5.0f), Solid(WithAlpha(kIronLight, 0.8f)));
    }
    for (size_t i = 0; i < std::size(kChimneys); ++i) {
        const Chimney& k = kChimneys[i];
        // Three puffs rising, each taking a third of the loop to move up by one puff spacing.
        for (int puff = 0; puff < 3; ++puff) {
            const float t = (float(puff) + phase) / 3.0f;
            const float y = k.top + 0.15f + t * 0.9f;
            const float x = k.x + 0.25f * t + 0.04f * Wave(t, float(i) * 0.3f);
            const float r = 0.12f + 0.2f * t;
            c.Fill(kStage.Disc(x, y, r), Solid(WithAlpha(Hex(0xF4D8D0), 0.32f * (1.0f - t))), WorldFrame::L(r) * 0.6f);
        }
        const bool on = int(phase * 6.0f + float(i)) % 3 == 0;
        if (on)
            DrawGlow(c, k.x, k.top + 0.03f, 0.22f, Hex(0xFFC94A), 0.9f);
        c.Fill(kStage.Disc(k.x, k.top + 0.03f, 0.03f), Solid(on ? Hex(0xFFF0B0) : Hex(0x8A5A30)));
    }
}

} // namespace

// Its glow is soft and its gears turn at the sides, so its mirrored frames fill wide windows.
Stage FactoryStage()
{
    return {AssetNames::SpriteSets::BackgroundChaos, nullptr, 6, [](Landmark) { return DrawFactory(); },
            [](Canvas& c, float phase, Landmark) { Machinery(c, phase); }};
}
