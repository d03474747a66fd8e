#include "AssetWriter.h"
#include "Families.h"
#include "Palette.h"
#include "Picture.h"
#include "StrokeFont.h"
#include "Style.h"
#include "Units.h"
#include "game/common/AssetNames.h"

// Action banners flashed over the board. Frame 0 is the banner at rest; later frames swell a
// little and then shrink away, so played backwards it pops in and settles, forwards it leaves.
using namespace palette;

namespace {

constexpr WorldFrame kFrame{3.0f, 0.8f};
constexpr int kFrames = 8;
constexpr float kScale[kFrames] = {1.0f, 1.07f, 1.1f, 0.96f, 0.76f, 0.52f, 0.3f, 0.12f};
constexpr float kAlpha[kFrames] = {1.0f, 1.0f, 1.0f, 0.95f, 0.85f, 0.65f, 0.4f, 0.15f};

Canvas DrawBanner(const char* words, Color top, Color bottom)
{
    Canvas c(kFrame.PixelWidth(), kFrame.PixelHeight());
    const Vec2 centre{float(c.Width()) * 0.5f, float(c.Height()) * 0.5f};
    const float height = WorldFrame::L(0.4f);
    constexpr float kGap = 0.16f;
    const float textHalf = CompactTextWidth(words, height, kGap) * 0.5f;
    const Shape plaque = RoundRect(centre, {textHalf + 96.0f, 86.0f}, 44.0f);
    c.Fill(Move(plaque, {0.0f, 12.0f}), Solid(WithAlpha(kBlack, 0.45f)), 22.0f);
    c.Fill(plaque, VerticalGradient(plaque, kGoldLight, kGoldDeep));
    const Shape body = Grow(plaque, -9.0f);
    c.Fill(body, VerticalGradient(body, top, bottom));
    c.InnerEdge(body, {0.0f, 8.0f}, 10.0f, WithAlpha(kWhite, 0.35f));
    c.InnerEdge(body, {0.0f, -8.0f}, 10.0f, WithAlpha(kInk, 0.3f));
    const Shape letters = Baked(CompactTextShape(words, centre, height, height * 0.12f, kGap),
                                Rect{0.0f, 0.0f, float(c.Width()), float(c.Height())});
    c.Fill(Move(Grow(letters, 9.0f), {0.0f, 6.0f}), Solid(WithAlpha(kInk, 0.5f)), 6.0f);
    c.Fill(Grow(letters, 9.0f), Solid(Hex(0x5A1424)));
    c.Fill(letters, VerticalGradient(letters, kWhite, Hex(0xFFE3E6)));
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 p = centre + Vec2{side * (textHalf + 50.0f), -2.0f};
        c.Fill(Sparkle(p, 24.0f, 5.0f), Solid(kGoldLight));
    }
    return c;
}

std::vector<Canvas> PopFrames(const Canvas& rest)
{
    const Picture picture(rest);
    const Vec2 centre{float(rest.Width()) * 0.5f, float(rest.Height()) * 0.5f};
    const Shape all = RoundRectEdges(0.0f, 0.0f, float(rest.Width()), float(rest.Height()), 0.0f);
    std::vector<Canvas> frames;
    for (int i = 0; i < kFrames; ++i) {
        Canvas c(rest.Width(), rest.Height());
        Stamp(c, picture, all, {.from = centre, .to = centre, .angle = 0.0f, .scale = kScale[i]}, kAlpha[i]);
        frames.push_back(std::move(c));
    }
    return frames;
}

} // namespace

void DrawActionBannerArt(AssetWriter& out)
{
    out.SpriteSet(AssetNames::SpriteSets::NoMoreMoves,
                  PopFrames(DrawBanner("NO MORE MOVES", kCoral, kCoralDeep)));
}
