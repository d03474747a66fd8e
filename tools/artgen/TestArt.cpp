#include "AssetWriter.h"
#include "Families.h"
#include "Palette.h"
#include "Style.h"
#include "game/common/AssetNames.h"

#include <optional>

using namespace palette;

namespace {

constexpr int kSize = 64;

// Seven-segment layout: bit i lights segment "abcdefg"[i].
constexpr uint8_t kDigitSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// Rounded seven-segment digit in a w x h box centred on `centre`.
Shape Digit(int digit, Vec2 centre, float w, float h, float radius)
{
    // A lone "1" would hug the right edge; centre it instead.
    const float shift = digit == 1 ? -w * 0.5f : 0.0f;
    const float l = centre.x - w * 0.5f + shift, r = centre.x + w * 0.5f + shift;
    const float t = centre.y - h * 0.5f, m = centre.y, b = centre.y + h * 0.5f;
    const Vec2 ends[7][2] = {
        {{l, t}, {r, t}}, {{r, t}, {r, m}}, {{r, m}, {r, b}}, {{l, b}, {r, b}},
        {{l, m}, {l, b}}, {{l, t}, {l, m}}, {{l, m}, {r, m}},
    };
    std::optional<Shape> shape;
    for (int i = 0; i < 7; ++i) {
        if (!(kDigitSegments[digit] & (1 << i)))
            continue;
        Shape seg = Stroke({ends[i][0], ends[i][1]}, radius);
        shape = shape ? Union(std::move(*shape), std::move(seg)) : std::move(seg);
    }
    return *shape;
}

Canvas CountFrame(int digit)
{
    static const uint32_t kColours[10] = {0xFF6B6B, 0xFF9F43, 0xFFC94A, 0x9BE15D, 0x3DD68C,
                                          0x2EC4D6, 0x4D96FF, 0x7B6CFF, 0xB86BFF, 0xFF6BC1};
    const Color base = Hex(kColours[digit]);
    Canvas c(kSize, kSize);
    const Shape tile = RoundRect({32.0f, 32.0f}, {29.0f, 29.0f}, 11.0f);
    c.Fill(tile, VerticalGradient(tile, Mix(base, kWhite, 0.25f), Mix(base, kBlack, 0.15f)));
    c.InnerEdge(tile, {0.0f, 4.0f}, 4.0f, WithAlpha(kWhite, 0.45f));
    c.InnerEdge(tile, {0.0f, -4.0f}, 4.0f, WithAlpha(kBlack, 0.25f));
    const Shape glyph = Digit(digit, {32.0f, 32.0f}, 18.0f, 34.0f, 3.8f);
    c.Fill(Move(glyph, {0.0f, 2.0f}), Solid(WithAlpha(kBlack, 0.35f)), 3.0f);
    c.Fill(glyph, Solid(kWhite));
    return c;
}

} // namespace

void DrawTestArt(AssetWriter& out)
{
    std::vector<Canvas> frames;
    for (int digit = 0; digit < 10; ++digit)
        frames.push_back(CountFrame(digit));
    out.SpriteSet(AssetNames::SpriteSets::TestCount10, frames);
}
