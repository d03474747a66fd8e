#include "AssetWriter.h"
#include "BoxFaces.h"
#include "Families.h"
#include "Palette.h"
#include "Parallel.h"
#include "Shatter.h"
#include "Style.h"
#include "game/common/AssetNames.h"

#include <string>

// The board's big boxes, 3 x 3 to 6 x 6. BoxAnim frame 0 is the whole box and later frames break
// it apart: the smash plays them forwards, the appearance backwards (the shards fly together).
// BoxShine is a gleam sweeping across, played forwards and back. Only frame 0 is seen at rest,
// so the moving frames are drawn at lower resolution.
using namespace palette;

namespace {

constexpr int kBreakFrames = 4; // after the whole box
constexpr int kShineFrames = 5;
constexpr float kMotionScale = 0.375f; // keeps every picture a whole number of pixels

std::string Two(int i) { return std::string{char('0' + i / 10), char('0' + i % 10)}; }

// A soft diagonal band of light at `along` (-1 top-left corner .. 1 bottom-right), inside the body.
Canvas DrawShine(const BoxLayout& box, float along, float sparkle)
{
    const float k = kMotionScale;
    Canvas c(int(std::lround(float(box.PixelWidth()) * k)), int(std::lround(float(box.PixelHeight()) * k)));
    const Shape body = Scaled(box.Body(), {0.0f, 0.0f}, k);
    const Vec2 mid = box.Centre() * k, half = box.HalfBody() * k;
    const Vec2 axis = Vec2{half.x, half.y} * (1.0f / Length(half));
    const float reach = Dot(half, axis) + 60.0f * k;
    const float centre = along * reach;
    const float width = 70.0f * k;
    c.Fill(body, [=](Vec2 p) {
        const float d = (Dot(p - mid, axis) - centre) / width;
        const float core = std::exp(-d * d * 6.0f);
        const float soft = std::exp(-d * d * 0.6f);
        return WithAlpha(kWhite, 0.55f * core + 0.22f * soft + 0.03f);
    });
    if (sparkle > 0.0f) {
        const Vec2 p = mid - Vec2{half.x - 34.0f * k, half.y - 34.0f * k};
        c.Fill(Circle(p, 40.0f * k), Radial(p, 40.0f * k, WithAlpha(kWhite, 0.7f * sparkle), WithAlpha(kWhite, 0.0f)));
        c.Fill(Sparkle(p, 46.0f * k * sparkle, 6.0f * k), Solid(WithAlpha(kWhite, sparkle)));
    }
    return c;
}

void DrawBox(AssetWriter& out, int w, int h)
{
    const BoxLayout box{w, h};
    const std::string anim = AssetNames::BigBoxes::Set(w, h, AssetNames::BigBoxes::Anim) + "/";
    const std::string shine = AssetNames::BigBoxes::Set(w, h, AssetNames::BigBoxes::Shine) + "/";
    const Canvas face = DrawBoxFace(box, TierOfArea(w * h).id);
    out.Sprite(anim + "00", face, box.Meta(kPixelsPerUnit));
    const Picture whole(face);
    const std::vector<Shard> shards = CutIntoShards(box, uint32_t(w * 7 + h * 131));
    const SpriteMeta motionMeta = box.Meta(kPixelsPerUnit * kMotionScale);
    for (int i = 1; i <= kBreakFrames; ++i)
        out.Sprite(anim + Two(i),
                   DrawShattered(whole, shards, box, float(i) / float(kBreakFrames), kMotionScale), motionMeta);
    for (int i = 0; i < kShineFrames; ++i) {
        const float t = float(i) / float(kShineFrames - 1);
        const float sparkle = std::max(0.0f, 1.0f - std::abs(t - 0.5f) * 3.0f);
        out.Sprite(shine + Two(i), DrawShine(box, Lerp(-1.0f, 1.0f, t), sparkle), motionMeta);
    }
}

} // namespace

void DrawBoxArt(AssetWriter& out)
{
    constexpr int kSmallest = AssetNames::BigBoxes::SmallestSide;
    constexpr int kSizes = AssetNames::BigBoxes::LargestSide - kSmallest + 1;
    // Biggest first, so the longest jobs start at once.
    ParallelFor(kSizes * kSizes, [&](int job) {
        const int index = kSizes * kSizes - 1 - job;
        DrawBox(out, kSmallest + index / kSizes, kSmallest + index % kSizes);
    });
}
