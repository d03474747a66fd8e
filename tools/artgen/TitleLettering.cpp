#include "TitleLettering.h"

#include "Picture.h"
#include "StrokeFont.h"

#include <cmath>
#include <optional>

Shape ArchedTitle(const char* word, Vec2 centre, float height, float radius, float gap, float rise)
{
    const float total = CompactTextWidth(word, height, gap);
    const float half = total * 0.5f;
    float x = centre.x - half;
    std::optional<Shape> all;
    for (const char* ch = word; *ch; ++ch) {
        const char glyph[2] = {*ch, 0};
        const float w = CompactTextWidth(glyph, height, 0.0f);
        const float u = (x + w * 0.5f - centre.x) / half;
        const Vec2 at{x + w * 0.5f, centre.y - rise * (1.0f - u * u)};
        const float angle = std::atan(-2.0f * rise * u / half);
        const Shape letter = Placed(CompactTextShape(glyph, {0.0f, 0.0f}, height, radius, 0.0f),
                                    {.from = {0.0f, 0.0f}, .to = at, .angle = angle, .scale = 1.0f});
        all = all ? Union(std::move(*all), letter) : letter;
        x += w + gap * height;
    }
    return *all;
}
