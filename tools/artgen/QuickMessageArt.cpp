#include "AssetWriter.h"
#include "Families.h"
#include "Palette.h"
#include "Style.h"
#include "game/common/AssetNames.h"

#include <vector>

// The quick message: a moonlit speech box with a violet rim, 9-sliced so the game sizes it to its
// text, and a coral arrow pointing up whose frames nudge it towards its target.
using namespace palette;

namespace {

// The box keeps its rounded corners, rim and shadow inside the 40 px border: 0.22 world units,
// within the 0.25 margin the text leaves.
constexpr int kBoxSide = 120;
constexpr int kBoxCorner = 40;
constexpr SpriteMeta::Border kBoxSlice{.left = kBoxCorner, .bottom = kBoxCorner, .right = kBoxCorner,
                                       .top = kBoxCorner};
constexpr float kBoxInset = 7.0f;

Canvas Box()
{
    Canvas c(kBoxSide, kBoxSide);
    const Shape body = RoundRectEdges(kBoxInset, kBoxInset - 2.0f, kBoxSide - kBoxInset, kBoxSide - kBoxInset - 2.0f,
                                      22.0f);
    DrawPanel(c, body, {.top = kMoon,
                        .bottom = Hex(0xE9DDF5),
                        .rim = kRim,
                        .rimWidth = 5.0f,
                        .light = WithAlpha(kWhite, 0.8f),
                        .shade = WithAlpha(kRimLight, 0.35f),
                        .bevel = 5.0f,
                        .shadow = WithAlpha(kBlack, 0.45f),
                        .shadowOffset = {0.0f, 4.0f},
                        .shadowBlur = 5.0f});
    c.Fill(InnerBand(Grow(body, -9.0f), 1.5f), Solid(WithAlpha(kRimLight, 0.35f)));
    return c;
}

// About 0.5 x 0.7 world units, with room above for the nudge.
constexpr int kArrowWidth = 100;
constexpr int kArrowHeight = 160;
constexpr float kNudges[] = {0.0f, 5.0f, 10.0f, 15.0f};

Shape ArrowShape(float lift)
{
    const float top = 29.0f - lift;
    const float cx = kArrowWidth * 0.5f;
    const Shape head = Grow(Polygon({{cx, top}, {cx + 38.0f, top + 58.0f}, {cx - 38.0f, top + 58.0f}}), 5.0f);
    const Shape shaft = RoundRectEdges(cx - 15.0f, top + 40.0f, cx + 15.0f, top + 118.0f, 10.0f);
    return Union(head, shaft);
}

// Coral with a white ring, so it stands out on the gold buttons it points at as well as on the
// night sky.
Canvas Arrow(float lift)
{
    Canvas c(kArrowWidth, kArrowHeight);
    const Shape arrow = ArrowShape(lift);
    c.Fill(Move(arrow, {0.0f, 5.0f}), Solid(WithAlpha(kBlack, 0.5f)), 6.0f);
    c.Fill(arrow, Solid(kInk));
    c.Fill(Grow(arrow, -3.0f), Solid(kWhite));
    const Shape body = Grow(arrow, -7.0f);
    c.Fill(body, VerticalGradient(body, kCoralLight, kCoralDeep));
    c.InnerEdge(body, {0.0f, 6.0f}, 6.0f, WithAlpha(kWhite, 0.5f));
    c.InnerEdge(body, {0.0f, -6.0f}, 6.0f, WithAlpha(kInk, 0.3f));
    return c;
}

} // namespace

void DrawQuickMessageArt(AssetWriter& out)
{
    out.Sprite(AssetNames::Sprites::QuickMessageBox, Box(), {.border = kBoxSlice});
    std::vector<Canvas> frames;
    for (const float lift : kNudges) frames.push_back(Arrow(lift));
    out.SpriteSet(AssetNames::SpriteSets::Arrow, frames);
}
