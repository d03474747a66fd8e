#include "AssetWriter.h"
#include "Families.h"
#include "Palette.h"
#include "StrokeFont.h"
#include "Style.h"
#include "TileLooks.h"
#include "Units.h"
#include "game/common/AssetNames.h"

#include <string>

// Value faces: drawn in their own colours over the tinted tile, so they carry a dark outline that
// reads on the palest and the darkest tint alike.
using namespace palette;

namespace {

constexpr float kCentre = kSpacePixels * 0.5f;
constexpr float kMaxTextWidth = 100.0f;
constexpr float kGap = 0.2f;

const Color kOutline = WithAlpha(Hex(0x1A1533), 0.9f);

struct Ink {
    Color top, bottom;
};

const Ink kPointsInk{kWhite, Hex(0xE6E1FF)};
const Ink kMultiplierInk{Hex(0xFFFBEA), kGoldLight};
const Ink kDullInk{Hex(0x9A96B4), Hex(0x77728F)};

// Numeral as large as fits: `height` for short texts, smaller for long ones.
Shape Numeral(const std::string& text, float height, Vec2 centre)
{
    const float width = CompactTextWidth(text.c_str(), height, kGap);
    const float h = width > kMaxTextWidth ? height * kMaxTextWidth / width : height;
    return CompactTextShape(text.c_str(), centre, h, std::max(3.2f, h * 0.105f), kGap);
}

void DrawInked(Canvas& c, const Shape& glyph, const Ink& ink, float outline)
{
    c.Fill(Move(Grow(glyph, outline), {0.0f, 3.0f}), Solid(WithAlpha(kBlack, 0.3f)), 5.0f);
    c.Fill(Grow(glyph, outline), Solid(kOutline));
    c.Fill(glyph, VerticalGradient(glyph, ink.top, ink.bottom));
    c.InnerEdge(glyph, {0.0f, -2.5f}, 2.5f, WithAlpha(Hex(0x5A4FA8), 0.35f));
}

bool IsMultiplier(const std::string& text) { return !text.empty() && text[0] == '*'; }

// `glaze`: the tint of the tile it lies on, where its face lifts the tile's colour (Marathon's).
Canvas Face(const std::string& text, float height, const TileTints::Tint* glaze = nullptr)
{
    Canvas c(kSpacePixels, kSpacePixels);
    if (glaze)
        DrawTileGlaze(c, *glaze);
    const Shape glyph = Numeral(text, height, {kCentre, kCentre + 1.0f});
    const bool multiplier = IsMultiplier(text);
    DrawInked(c, glyph, multiplier ? kMultiplierInk : kPointsInk, 5.0f);
    if (multiplier)
        c.Fill(Sparkle({kCentre + 40.0f, kCentre - 38.0f}, 11.0f, 2.6f), Solid(kGoldLight));
    return c;
}

// The blob faces: the numeral sits in a round dark badge, softer and rounder than the plain set.
Canvas BlobFace(const std::string& text)
{
    Canvas c(kSpacePixels, kSpacePixels);
    const Vec2 centre{kCentre, kCentre};
    const Shape badge = Circle(centre, 40.0f);
    c.Fill(Move(badge, {0.0f, 3.0f}), Solid(WithAlpha(kBlack, 0.25f)), 6.0f);
    c.Fill(badge, VerticalGradient(badge, WithAlpha(Hex(0x2A2457), 0.75f), WithAlpha(Hex(0x17133A), 0.8f)));
    c.InnerEdge(badge, {0.0f, 4.0f}, 4.0f, WithAlpha(kWhite, 0.3f));
    const bool multiplier = IsMultiplier(text);
    const float h = text.size() > 1 ? 38.0f : 46.0f;
    const float width = CompactTextWidth(text.c_str(), h, kGap);
    const float fit = std::min(h, h * 62.0f / width);
    const Shape glyph = CompactTextShape(text.c_str(), centre, fit, fit * 0.12f, kGap);
    c.Fill(glyph, VerticalGradient(glyph, multiplier ? kGoldLight : kWhite, multiplier ? kGold : Hex(0xDCD6FF)));
    return c;
}

// A neutral mark for the valueless reference 10.
Canvas BlankFace()
{
    Canvas c(kSpacePixels, kSpacePixels);
    const Shape star = Sparkle({kCentre, kCentre}, 26.0f, 7.0f);
    DrawInked(c, star, kPointsInk, 4.0f);
    return c;
}

// Classic references 1..14: face r is entry r - 1.
const char* const kClassicFaces[14] = {"1", "2", "3", "4", "5", "*2", "*3", "*4", "*5", "", "10", "15", "20", "25"};

std::string MarathonText(int points)
{
    if (points < 1000)
        return std::to_string(points);
    const int whole = points / 1000;
    const int rest = points % 1000;
    std::string text = std::to_string(whole);
    if (rest) {
        std::string frac = std::to_string(1000 + rest).substr(1);
        while (frac.back() == '0')
            frac.pop_back();
        text += "." + frac;
    }
    return text + "K";
}

constexpr int kMarathonPoints[61] = {
    1, 2, 3, 4, 5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 100, 125, 150, 175, 200, 250,
    300, 350, 400, 450, 500, 600, 700, 800, 900, 1000, 1250, 1500, 1750, 2000, 2500, 3000, 3500, 4000, 4500,
    5000, 6000, 7000, 8000, 9000, 10000, 12500, 15000, 17500, 20000, 25000, 30000, 35000, 40000, 45000, 50000,
    60000, 70000, 80000, 90000, 100000};

} // namespace

void DrawTileFaceArt(AssetWriter& out)
{
    std::vector<Canvas> classic, blob;
    for (const char* text : kClassicFaces) {
        const bool blank = *text == '\0';
        classic.push_back(blank ? BlankFace() : Face(text, 62.0f));
        blob.push_back(blank ? BlankFace() : BlobFace(text));
    }
    out.SpriteSet(AssetNames::SpriteSets::BoxValueSpritesFilled64, classic);
    out.SpriteSet(AssetNames::SpriteSets::BlobduleValueSprites, blob);

    // Worthless (darkened) tiles: a dull zero. Named apart, so it sorts after the numbered faces.
    Canvas dull(kSpacePixels, kSpacePixels);
    DrawInked(dull, Numeral("0", 56.0f, {kCentre, kCentre + 1.0f}), kDullInk, 4.0f);
    out.Sprite(AssetNames::Sprites::DarkenedValueFace, dull);

    // Marathon references 1..61 are points, 62..65 multipliers *2..*5 (64 never carries a record).
    std::vector<Canvas> marathon;
    for (int points : kMarathonPoints) {
        const TileTints::Tint tint = TileTints::Marathon(int(marathon.size()) + 1);
        marathon.push_back(Face(MarathonText(points), 58.0f, &tint));
    }
    for (const char* text : {"*2", "*3", "*4", "*5"}) {
        const TileTints::Tint tint = TileTints::Marathon(int(marathon.size()) + 1);
        marathon.push_back(Face(text, 62.0f, &tint));
    }
    out.SpriteSet(AssetNames::SpriteSets::MarathonTileValues, marathon);
}
