#include "AssetWriter.h"
#include "Families.h"
#include "Palette.h"
#include "Style.h"

// Particles are white (with grey shading only) so the engine can tint them.
using namespace palette;

namespace {

Canvas SoftDot()
{
    Canvas c(64, 64);
    const Vec2 centre{32.0f, 32.0f};
    c.Fill(Circle(centre, 31.0f), [centre](Vec2 p) {
        const float r = Length(p - centre);
        return WithAlpha(kWhite, std::exp(-r * r / (2.0f * 11.0f * 11.0f)) * (1.0f - SmoothStep(22.0f, 31.0f, r)));
    });
    return c;
}

Canvas Spark()
{
    Canvas c(64, 64);
    const Vec2 centre{32.0f, 32.0f};
    c.Fill(Circle(centre, 16.0f), Radial(centre, 16.0f, WithAlpha(kWhite, 0.7f), WithAlpha(kWhite, 0.0f)));
    c.Fill(Sparkle(centre, 30.0f, 4.5f), Solid(kWhite), 1.5f);
    return c;
}

Canvas Chunk()
{
    Canvas c(48, 48);
    const Shape s = RoundRect({24.0f, 24.0f}, {19.0f, 19.0f}, 7.0f);
    c.Fill(s, VerticalGradient(s, Hex(0xF4F4F4), Hex(0xD2D2D2)));
    c.InnerEdge(s, {0.0f, 5.0f}, 5.0f, WithAlpha(kWhite, 0.95f));
    c.InnerEdge(s, {-3.0f, -5.0f}, 5.0f, WithAlpha(Hex(0x9C9C9C), 0.7f));
    return c;
}

} // namespace

void DrawParticleArt(AssetWriter& out)
{
    out.Sprite("Sprites/Particles/SoftDot", SoftDot());
    out.Sprite("Sprites/Particles/Spark", Spark());
    out.Sprite("Sprites/Particles/Chunk", Chunk());
}
