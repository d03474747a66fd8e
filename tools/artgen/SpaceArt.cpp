#include "AssetWriter.h"
#include "Families.h"
#include "Palette.h"
#include "TileLooks.h"
#include "Units.h"
#include "game/common/AssetNames.h"

using namespace palette;

namespace {

constexpr int kFrames = 8;
constexpr float kMargin = 6.0f; // leaves a gap between neighbouring spaces
constexpr float kCentre = kSpacePixels * 0.5f;

struct Highlight {
    Color light, mid, deep;
};

const Highlight kGreen{kMintLight, kMint, kMintDeep};
const Highlight kRed{kCoralLight, kCoral, kCoralDeep};

enum class Mark { None, Tick, Cross };

Shape SpaceShape()
{
    return RoundRect({kCentre, kCentre}, {kCentre - kMargin, kCentre - kMargin}, 22.0f);
}

// The tile itself; `lit` 0 is the plain empty space, 1 fully highlighted.
void DrawTile(Canvas& c, const Highlight& h, float lit)
{
    const Shape tile = SpaceShape();
    const Vec2 centre{kCentre, kCentre};
    if (lit > 0.0f)
        c.Fill(Grow(tile, 1.0f), Solid(WithAlpha(h.mid, 0.6f * lit)), 10.0f);
    c.Fill(Move(tile, {0.0f, 3.0f}), Solid(WithAlpha(kInk, 0.5f * (1.0f - lit))), 6.0f);
    c.Fill(tile, Linear({0.0f, kMargin}, {0.0f, kSpacePixels - kMargin}, Mix(kSpaceTop, h.light, lit),
                        Mix(kSpace, h.deep, lit)));
    if (lit > 0.0f) {
        // The rim lights up first so early frames already read as the highlight hue, not a muddy mix.
        c.Fill(InnerBand(tile, 12.0f), Solid(WithAlpha(h.light, 0.9f * std::min(1.0f, 3.0f * lit) * (1.0f - 0.7f * lit))),
               8.0f);
        c.Fill(Circle(centre, 50.0f), Radial(centre, 50.0f, WithAlpha(kWhite, 0.3f * lit), WithAlpha(kWhite, 0.0f)));
    }
    c.InnerEdge(tile, {0.0f, 7.0f}, 7.0f, WithAlpha(kWhite, Lerp(0.16f, 0.5f, lit)));
    c.InnerEdge(tile, {0.0f, -5.0f}, 6.0f, WithAlpha(Mix(kInk, h.deep, lit), 0.4f));
}

Shape MarkShape(Mark mark, float scale)
{
    auto at = [scale](float x, float y) { return Vec2{kCentre + x * scale, kCentre + y * scale}; };
    const float r = 7.5f * scale;
    if (mark == Mark::Tick)
        return Stroke({at(-21.0f, 1.0f), at(-7.0f, 15.0f), at(21.0f, -15.0f)}, r);
    return Union(Stroke({at(-16.0f, -16.0f), at(16.0f, 16.0f)}, r), Stroke({at(-16.0f, 16.0f), at(16.0f, -16.0f)}, r));
}

Canvas DrawFrame(const Highlight& h, Mark mark, float lit)
{
    Canvas c(kSpacePixels, kSpacePixels);
    DrawTile(c, h, lit);
    if (mark == Mark::None)
        return c;
    // The plain look shows a faint ring that gives way to the glyph.
    const Vec2 centre{kCentre, kCentre};
    c.Fill(InnerBand(Circle(centre, 15.0f), 3.5f), Solid(WithAlpha(kWhite, 0.22f * (1.0f - lit))));
    if (lit > 0.0f) {
        const Shape glyph = MarkShape(mark, 0.6f + 0.4f * lit);
        c.Fill(Move(Grow(glyph, 3.0f), {0.0f, 2.0f}), Solid(WithAlpha(h.deep, lit)), 2.0f);
        c.Fill(glyph, Solid(WithAlpha(kWhite, lit)));
    }
    return c;
}

void WriteSet(AssetWriter& out, const std::string& path, const Highlight& h, Mark mark)
{
    std::vector<Canvas> frames;
    for (int i = 0; i < kFrames; ++i) {
        const float t = float(i) / float(kFrames - 1);
        frames.push_back(DrawFrame(h, mark, t));
    }
    out.SpriteSet(path, frames);
}

} // namespace

Canvas DrawEmptySpace() { return DrawFrame(kGreen, Mark::None, 0.0f); }

void DrawSpaceArt(AssetWriter& out)
{
    WriteSet(out, AssetNames::SpriteSets::BlankGreen, kGreen, Mark::None);
    WriteSet(out, AssetNames::SpriteSets::BlankRed, kRed, Mark::None);
    WriteSet(out, AssetNames::SpriteSets::TickCrossGreen, kGreen, Mark::Tick);
    WriteSet(out, AssetNames::SpriteSets::TickCrossRed, kRed, Mark::Cross);
}
