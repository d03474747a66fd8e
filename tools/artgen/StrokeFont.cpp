#include "StrokeFont.h"

#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

constexpr float kWidth = 0.62f; // glyph width as a fraction of its height

// Strokes on a unit cell (x 0..kWidth, y 0 top .. 1 bottom); only letters in use are defined.
std::vector<std::vector<Vec2>> LetterStrokes(char ch)
{
    auto join = [](std::vector<Vec2> a, const std::vector<Vec2>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const float d = kPi / 180.0f;
    switch (ch) {
    case 'S':
        return {join(ArcPoints({0.31f, 0.25f}, {0.29f, 0.25f}, 25 * d, 270 * d, 14),
                     ArcPoints({0.31f, 0.75f}, {0.31f, 0.25f}, 90 * d, -155 * d, 14))};
    case 'C': return {ArcPoints({0.33f, 0.5f}, {0.31f, 0.5f}, 50 * d, 310 * d, 24)};
    case 'O': return {ArcPoints({0.31f, 0.5f}, {0.31f, 0.5f}, 0.0f, 360 * d, 28)};
    case 'R':
        return {join(join({{0.0f, 1.0f}, {0.0f, 0.0f}}, ArcPoints({0.32f, 0.25f}, {0.28f, 0.25f}, 90 * d, -90 * d, 12)),
                     {{0.0f, 0.5f}}),
                {{0.3f, 0.5f}, {0.6f, 1.0f}}};
    case 'E': return {{{0.6f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}, {0.6f, 1.0f}}, {{0.0f, 0.5f}, {0.46f, 0.5f}}};
    case ' ': return {};
    default: throw std::invalid_argument(std::string("no strokes defined for letter '") + ch + "'");
    }
}

} // namespace

Shape TextShape(const char* text, Vec2 centre, float height, float strokeRadius)
{
    const float advance = height;
    const float width = advance * float(std::strlen(text) - 1) + kWidth * height;
    Vec2 origin{centre.x - width * 0.5f, centre.y - height * 0.5f};
    std::optional<Shape> all;
    for (const char* ch = text; *ch; ++ch, origin.x += advance) {
        for (std::vector<Vec2> stroke : LetterStrokes(*ch)) {
            for (Vec2& p : stroke)
                p = origin + p * height;
            Shape s = Stroke(std::move(stroke), strokeRadius);
            all = all ? Union(std::move(*all), std::move(s)) : std::move(s);
        }
    }
    if (!all)
        throw std::invalid_argument("text has no visible letters");
    return *all;
}
