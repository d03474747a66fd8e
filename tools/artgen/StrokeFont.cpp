#include "StrokeFont.h"

#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

constexpr float kWidth = 0.62f; // glyph width as a fraction of its height (capitals)

using Strokes = std::vector<std::vector<Vec2>>;

std::vector<Vec2> Join(std::vector<Vec2> a, const std::vector<Vec2>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

constexpr float kDeg = kPi / 180.0f;

// Digits sit on a cell kDigitWidth wide; the 9 is the 6 turned half a turn.
constexpr float kDigitWidth = 0.58f;

Strokes SixStrokes()
{
    return {ArcPoints({0.29f, 0.7f}, {0.27f, 0.29f}, 0.0f, 360 * kDeg, 28),
            ArcPoints({0.64f, 0.7f}, {0.62f, 0.68f}, 98 * kDeg, 180 * kDeg, 12)};
}

Strokes HalfTurn(Strokes strokes, float width)
{
    for (auto& stroke : strokes)
        for (Vec2& p : stroke)
            p = {width - p.x, 1.0f - p.y};
    return strokes;
}

// Strokes on a unit cell (x 0..width, y 0 top .. 1 bottom); only glyphs in use are defined.
Strokes GlyphStrokes(char ch)
{
    const float d = kDeg;
    switch (ch) {
    case 'S':
        return {Join(ArcPoints({0.31f, 0.25f}, {0.29f, 0.25f}, 25 * d, 270 * d, 14),
                     ArcPoints({0.31f, 0.75f}, {0.31f, 0.25f}, 90 * d, -155 * d, 14))};
    case 'C': return {ArcPoints({0.33f, 0.5f}, {0.31f, 0.5f}, 50 * d, 310 * d, 24)};
    case 'O': return {ArcPoints({0.31f, 0.5f}, {0.31f, 0.5f}, 0.0f, 360 * d, 28)};
    case 'R':
        return {Join(Join({{0.0f, 1.0f}, {0.0f, 0.0f}}, ArcPoints({0.32f, 0.25f}, {0.28f, 0.25f}, 90 * d, -90 * d, 12)),
                     {{0.0f, 0.5f}}),
                {{0.3f, 0.5f}, {0.6f, 1.0f}}};
    case 'E': return {{{0.6f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}, {0.6f, 1.0f}}, {{0.0f, 0.5f}, {0.46f, 0.5f}}};
    case 'L': return {{{0.0f, 0.0f}, {0.0f, 1.0f}, {0.56f, 1.0f}}};
    case 'T': return {{{0.0f, 0.0f}, {0.62f, 0.0f}}, {{0.31f, 0.0f}, {0.31f, 1.0f}}};
    case 'X': return {{{0.0f, 0.0f}, {0.62f, 1.0f}}, {{0.62f, 0.0f}, {0.0f, 1.0f}}};
    case 'B':
        return {Join(Join({{0.0f, 0.47f}, {0.0f, 0.0f}, {0.28f, 0.0f}},
                          ArcPoints({0.28f, 0.235f}, {0.27f, 0.235f}, 90 * d, -90 * d, 12)),
                     Join({{0.0f, 0.47f}, {0.3f, 0.47f}}, ArcPoints({0.3f, 0.735f}, {0.3f, 0.265f}, 90 * d, -90 * d, 12))),
                {{0.3f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.47f}}};
    case 'K': return {{{0.0f, 0.0f}, {0.0f, 1.0f}}, {{0.54f, 0.0f}, {0.0f, 0.6f}}, {{0.17f, 0.43f}, {0.57f, 1.0f}}};
    case 'N': return {{{0.0f, 1.0f}, {0.0f, 0.0f}, {0.6f, 1.0f}, {0.6f, 0.0f}}};
    case 'M': return {{{0.0f, 1.0f}, {0.0f, 0.0f}, {0.37f, 0.62f}, {0.74f, 0.0f}, {0.74f, 1.0f}}};
    case 'V': return {{{0.0f, 0.0f}, {0.31f, 1.0f}, {0.62f, 0.0f}}};
    case 'A': return {{{0.0f, 1.0f}, {0.31f, 0.0f}, {0.62f, 1.0f}}, {{0.12f, 0.66f}, {0.5f, 0.66f}}};
    case 'U': return {Join(Join({{0.0f, 0.0f}}, ArcPoints({0.31f, 0.69f}, {0.31f, 0.31f}, 180 * d, 360 * d, 16)),
                           {{0.62f, 0.0f}})};
    case 'Y': return {{{0.0f, 0.0f}, {0.31f, 0.52f}, {0.62f, 0.0f}}, {{0.31f, 0.52f}, {0.31f, 1.0f}}};
    case 'P':
        return {Join(Join({{0.0f, 1.0f}, {0.0f, 0.0f}}, ArcPoints({0.32f, 0.27f}, {0.28f, 0.27f}, 90 * d, -90 * d, 12)),
                     {{0.0f, 0.54f}})};
    case 'G':
        return {Join(ArcPoints({0.31f, 0.5f}, {0.31f, 0.5f}, 48 * d, 360 * d, 26), {{0.35f, 0.5f}})};
    case 'I': return {{{0.0f, 0.0f}, {0.0f, 1.0f}}};
    case 'H': return {{{0.0f, 0.0f}, {0.0f, 1.0f}}, {{0.6f, 0.0f}, {0.6f, 1.0f}}, {{0.0f, 0.5f}, {0.6f, 0.5f}}};
    case 'D':
        return {Join({{0.0f, 0.0f}, {0.0f, 1.0f}, {0.22f, 1.0f}},
                     Join(ArcPoints({0.22f, 0.5f}, {0.4f, 0.5f}, -90 * d, 90 * d, 18), {{0.0f, 0.0f}}))};
    case 'x': return {{{0.0f, 0.4f}, {0.4f, 0.9f}}, {{0.0f, 0.9f}, {0.4f, 0.4f}}}; // the times sign
    // The asterisk the hints use for times, raised like a superscript.
    case '*': return {{{0.22f, 0.1f}, {0.22f, 0.62f}}, {{0.0f, 0.23f}, {0.44f, 0.49f}}, {{0.0f, 0.49f}, {0.44f, 0.23f}}};
    case '.': return {{{0.05f, 0.95f}}};
    case '0': return {ArcPoints({0.29f, 0.5f}, {0.29f, 0.5f}, 0.0f, 360 * d, 32)};
    case '1': return {{{0.0f, 0.2f}, {0.24f, 0.0f}, {0.24f, 1.0f}}};
    case '2':
        return {Join(ArcPoints({0.29f, 0.28f}, {0.28f, 0.28f}, 160 * d, -38 * d, 16), {{0.0f, 1.0f}, {0.6f, 1.0f}})};
    case '3':
        return {Join(ArcPoints({0.28f, 0.25f}, {0.26f, 0.25f}, 155 * d, -90 * d, 14),
                     ArcPoints({0.28f, 0.73f}, {0.3f, 0.27f}, 90 * d, -155 * d, 16))};
    case '4': return {{{0.44f, 1.0f}, {0.44f, 0.0f}, {0.0f, 0.68f}, {0.62f, 0.68f}}};
    case '5':
        return {Join({{0.54f, 0.0f}, {0.07f, 0.0f}, {0.03f, 0.47f}},
                     ArcPoints({0.28f, 0.69f}, {0.3f, 0.31f}, 140 * d, -140 * d, 18))};
    case '6': return SixStrokes();
    case '7': return {{{0.0f, 0.0f}, {0.58f, 0.0f}, {0.2f, 1.0f}}};
    case '8':
        return {ArcPoints({0.29f, 0.255f}, {0.24f, 0.245f}, 0.0f, 360 * d, 24),
                ArcPoints({0.29f, 0.735f}, {0.29f, 0.265f}, 0.0f, 360 * d, 24)};
    case '9': return HalfTurn(SixStrokes(), kDigitWidth);
    case ' ': return {};
    default: throw std::invalid_argument(std::string("no strokes defined for glyph '") + ch + "'");
    }
}

// Ink width of a glyph as a fraction of its height, for proportional spacing.
float GlyphWidth(char ch)
{
    switch (ch) {
    case '1': return 0.24f;
    case '.': return 0.1f;
    case 'x': return 0.4f;
    case '*': return 0.44f;
    case 'K': return 0.57f;
    case 'N': return 0.6f;
    case 'H': return 0.6f;
    case 'M': return 0.74f;
    case 'L': return 0.56f;
    case 'I': return 0.0f;
    case ' ': return 0.3f;
    default: return (ch >= '0' && ch <= '9') ? kDigitWidth : kWidth;
    }
}

void AddGlyph(std::optional<Shape>& all, char ch, Vec2 origin, float height, float strokeRadius)
{
    for (std::vector<Vec2> stroke : GlyphStrokes(ch)) {
        for (Vec2& p : stroke)
            p = origin + p * height;
        Shape s = Stroke(std::move(stroke), strokeRadius);
        all = all ? Union(std::move(*all), std::move(s)) : std::move(s);
    }
}

} // namespace

Shape TextShape(const char* text, Vec2 centre, float height, float strokeRadius)
{
    const float advance = height;
    const float width = advance * float(std::strlen(text) - 1) + kWidth * height;
    Vec2 origin{centre.x - width * 0.5f, centre.y - height * 0.5f};
    std::optional<Shape> all;
    for (const char* ch = text; *ch; ++ch, origin.x += advance)
        AddGlyph(all, *ch, origin, height, strokeRadius);
    if (!all)
        throw std::invalid_argument("text has no visible letters");
    return *all;
}

float CompactTextWidth(const char* text, float height, float gap)
{
    float width = 0.0f;
    for (const char* ch = text; *ch; ++ch)
        width += GlyphWidth(*ch) * height + (ch[1] ? gap * height : 0.0f);
    return width;
}

Shape CompactTextShape(const char* text, Vec2 centre, float height, float strokeRadius, float gap)
{
    Vec2 origin{centre.x - CompactTextWidth(text, height, gap) * 0.5f, centre.y - height * 0.5f};
    std::optional<Shape> all;
    for (const char* ch = text; *ch; ++ch) {
        AddGlyph(all, *ch, origin, height, strokeRadius);
        origin.x += GlyphWidth(*ch) * height + gap * height;
    }
    if (!all)
        throw std::invalid_argument("text has no visible glyphs");
    return *all;
}
