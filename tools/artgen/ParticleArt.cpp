#include "AssetWriter.h"
#include "Families.h"
#include "Palette.h"
#include "Style.h"
#include "game/common/AssetNames.h"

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

// Five-point star with a soft halo (star boxes, star collects, multiplier tiles).
Canvas StarParticle()
{
    Canvas c(64, 64);
    const Vec2 centre{32.0f, 33.0f};
    c.Fill(Circle(centre, 30.0f), Radial(centre, 30.0f, WithAlpha(kWhite, 0.45f), WithAlpha(kWhite, 0.0f)));
    const Shape star = Grow(Star(centre, 24.0f, 10.0f), 1.5f);
    c.Fill(star, VerticalGradient(star, kWhite, Hex(0xDADADA)));
    c.InnerEdge(star, {0.0f, -3.0f}, 3.0f, WithAlpha(Hex(0xA8A8A8), 0.6f));
    return c;
}

// Thin glowing ring (bursts that expand).
Canvas Ring()
{
    Canvas c(96, 96);
    const Vec2 centre{48.0f, 48.0f};
    c.Fill(InnerBand(Circle(centre, 44.0f), 8.0f), Solid(WithAlpha(kWhite, 0.45f)), 6.0f);
    c.Fill(InnerBand(Circle(centre, 41.0f), 3.0f), Solid(kWhite), 1.5f);
    return c;
}

// Cardboard splinter (crates breaking open).
Canvas Shard()
{
    Canvas c(40, 40);
    const Shape s = Polygon({{6.0f, 12.0f}, {30.0f, 5.0f}, {35.0f, 20.0f}, {16.0f, 34.0f}});
    c.Fill(s, VerticalGradient(s, Hex(0xF2F2F2), Hex(0xC8C8C8)));
    c.InnerEdge(s, {0.0f, 3.0f}, 3.0f, WithAlpha(kWhite, 0.9f));
    return c;
}

} // namespace

void DrawParticleArt(AssetWriter& out)
{
    out.Sprite(AssetNames::Sprites::SoftDot, SoftDot());
    out.Sprite(AssetNames::Sprites::Spark, Spark());
    out.Sprite(AssetNames::Sprites::Chunk, Chunk());
    out.Sprite(AssetNames::Sprites::Star, StarParticle());
    out.Sprite(AssetNames::Sprites::Ring, Ring());
    out.Sprite(AssetNames::Sprites::Shard, Shard());
}
