#include "Palette.h"
#include "StageKit.h"
#include "Style.h"
#include "game/common/AssetNames.h"

// The practice backdrop: a friendly morning sky over green hills, clouds bobbing, sun rays turning.
using namespace palette;

namespace {

struct Cloud {
    float x, y, size;
};
constexpr Cloud kClouds[] = {{-2.2f, 2.9f, 0.42f}, {0.9f, 2.35f, 0.32f}, {2.4f, 3.15f, 0.36f},
                             {-3.4f, 0.3f, 0.4f}, {3.4f, -1.2f, 0.38f}, {-0.4f, 5.4f, 0.45f}};

Shape CloudShape(const Cloud& k, float dx, float dy)
{
    const float s = k.size;
    const float x = k.x + dx, y = k.y + dy;
    Shape puff = kStage.Box(x - s * 1.5f, y - s * 0.45f, x + s * 1.5f, y + s * 0.15f, s * 0.3f);
    for (const Vec2 b : {Vec2{-0.8f, 0.15f}, Vec2{0.0f, 0.45f}, Vec2{0.85f, 0.2f}})
        puff = Union(std::move(puff), kStage.Disc(x + b.x * s, y + b.y * s, s * (b.y > 0.3f ? 0.62f : 0.5f)));
    return puff;
}

Canvas DrawPractice()
{
    Canvas c(kStage.PixelWidth(), kStage.PixelHeight());
    FillSky(c, {{6.0f, Hex(0x4AA8E8)}, {3.0f, Hex(0x86CFF5)}, {0.0f, Hex(0xBEE8FB)}, {-4.0f, Hex(0xE6F7FF)}});
    c.Fill(BelowCurve([](float x) { return -4.25f + 0.25f * std::sin(1.2f * x + 0.5f); }, -3.9f), Solid(Hex(0x8BD47A)));
    c.Fill(BelowCurve([](float x) { return -4.95f + 0.2f * std::sin(1.5f * x - 0.8f); }, -4.65f), Solid(Hex(0x62B85E)));
    for (const Vec2 crate : {Vec2{-3.2f, -4.95f}, Vec2{-2.8f, -4.95f}, Vec2{3.1f, -4.85f}}) {
        const Shape box = kStage.Box(crate.x - 0.17f, crate.y, crate.x + 0.17f, crate.y + 0.34f, 0.03f);
        c.Fill(box, Solid(Hex(0xE0A55E)));
        c.Fill(InnerBand(box, 4.0f), Solid(Hex(0xB4702E)));
        c.Fill(Stroke({kStage.P(crate.x - 0.14f, crate.y + 0.03f), kStage.P(crate.x + 0.14f, crate.y + 0.31f)}, 3.0f),
               Solid(Hex(0xB4702E)));
    }
    return c;
}

void Breeze(Canvas& c, float phase, Landmark mark)
{
    if (mark == Landmark::Shown) {
        // Sun with slowly turning rays: a quarter of the ray spacing per frame of a four-frame loop.
        const Vec2 sun = kStage.P(-1.3f, 2.75f);
        constexpr int kRays = 12;
        const float turn = phase * 2.0f * kPi / float(kRays);
        for (int i = 0; i < kRays; ++i) {
            const float a = turn + 2.0f * kPi * float(i) / float(kRays);
            const float spread = 0.09f;
            const float r0 = WorldFrame::L(0.45f), r1 = WorldFrame::L(1.05f);
            const Shape ray = Polygon({sun + Vec2{std::cos(a - spread), -std::sin(a - spread)} * r0,
                                       sun + Vec2{std::cos(a), -std::sin(a)} * r1,
                                       sun + Vec2{std::cos(a + spread), -std::sin(a + spread)} * r0});
            c.Fill(ray, Solid(WithAlpha(Hex(0xFFF3B0), 0.45f)), 6.0f);
        }
        DrawGlow(c, -1.3f, 2.75f, 1.2f, Hex(0xFFF6C0), 0.55f);
        c.Fill(Circle(sun, WorldFrame::L(0.36f)), Radial(sun - Vec2{20.0f, 20.0f}, WorldFrame::L(0.5f), Hex(0xFFFDE8), Hex(0xFFD65A)));
    }
    int n = 0;
    for (const Cloud& k : kClouds) {
        const float dx = 0.05f * Wave(phase, float(n) * 0.21f);
        const float dy = 0.025f * Wave(phase, float(n++) * 0.33f + 0.25f);
        c.Fill(CloudShape(k, dx, dy - 0.05f), Solid(WithAlpha(Hex(0x7FB8DE), 0.35f)), 10.0f);
        c.Fill(CloudShape(k, dx, dy), Solid(Hex(0xFFFFFF)), 2.0f);
    }
}

} // namespace

Stage PracticeStage()
{
    return {AssetNames::SpriteSets::BackgroundPractice, AssetNames::Sprites::BackgroundPracticeWing, 4,
            [](Landmark) { return DrawPractice(); }, Breeze};
}
