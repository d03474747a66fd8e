#include <vector>

#include "AssetWriter.h"
#include "Families.h"
#include "Palette.h"
#include "Style.h"
#include "game/common/AssetNames.h"

// The scripted tutorials' hand: a white cartoon glove pointing up with a violet cuff, its
// fingertip on the sprite's pivot so the game places the touch itself. Pressing, it sinks a
// little and a gold ring spreads under the fingertip.
using namespace palette;

namespace {

// About 0.98 x 1.4 world units: room above the fingertip for the rings.
constexpr int kWidth = 180;
constexpr int kHeight = 256;
constexpr float kDown = 36.0f;  // the glove drawn this far below the canvas top
constexpr Vec2 kTip{78.0f, 14.0f + kDown};
const SpriteMeta kMeta{
    .ppu = 184.0f, .pivotX = kTip.x / kWidth, .pivotY = 1.0f - kTip.y / kHeight, .border = std::nullopt};

const Color kGlove = kWhite;
const Color kGloveShade = Hex(0xD9D2EC);

// The glove with its fingertip 14 px under the top.
Shape GloveAtTop() {
    const Shape finger = RoundRectEdges(62.0f, 14.0f, 94.0f, 128.0f, 16.0f);
    const Shape fist = RoundRect({106.0f, 150.0f}, {50.0f, 40.0f}, 26.0f);
    const Shape knuckles =
        Union(Union(Circle({112.0f, 114.0f}, 17.0f), Circle({136.0f, 119.0f}, 16.0f)), Circle({155.0f, 131.0f}, 14.0f));
    const Shape thumb = Stroke({{74.0f, 168.0f}, {52.0f, 138.0f}}, 15.0f);
    return Union(Union(finger, fist), Union(knuckles, thumb));
}

Shape Glove() { return Move(GloveAtTop(), {0.0f, kDown}); }

Shape Cuff() { return RoundRectEdges(70.0f, 182.0f + kDown, 148.0f, 210.0f + kDown, 9.0f); }

// press 0 raised .. 1 down on the screen; rings spread from the fingertip, each from 0 to 1.
Canvas Hand(float press, std::vector<float> rings) {
    Canvas c(kWidth, kHeight);
    // Down, the glove shrinks towards the fingertip and its shadow closes in.
    const float k = 1.0f - 0.08f * press;
    const Shape glove = Scaled(Glove(), kTip, k);
    const Shape cuff = Scaled(Cuff(), kTip, k);
    const Vec2 shadow{6.0f - 3.0f * press, 8.0f - 4.0f * press};
    c.Fill(Move(Union(glove, cuff), shadow), Solid(WithAlpha(kBlack, 0.35f)), 7.0f);
    c.Fill(Grow(glove, 4.0f), Solid(kInk));
    c.Fill(glove, VerticalGradient(glove, kGlove, kGloveShade));
    c.InnerEdge(glove, {0.0f, 5.0f}, 5.0f, WithAlpha(kWhite, 0.8f));
    c.InnerEdge(glove, {-3.0f, -5.0f}, 6.0f, WithAlpha(kRimLight, 0.35f));
    // The curled fingers' creases.
    for (const float x : {124.0f, 146.0f})
        c.Fill(Scaled(Stroke({{x, 118.0f + kDown}, {x - 2.0f, 146.0f + kDown}}, 2.0f), kTip, k),
               Solid(WithAlpha(kRim, 0.55f)));
    c.Fill(Grow(cuff, 4.0f), Solid(kInk));
    c.Fill(cuff, VerticalGradient(cuff, kRimLight, kRim));
    c.InnerEdge(cuff, {0.0f, 4.0f}, 4.0f, WithAlpha(kWhite, 0.45f));
    // Over the glove, so the ripple reads as the touch.
    for (const float ring : rings) {
        const float r = 12.0f + 30.0f * ring;
        const Shape band = Subtract(Circle(kTip, r), Circle(kTip, r - 6.0f));
        c.Fill(Grow(band, 2.0f), Solid(WithAlpha(kInk, 0.5f * (1.0f - 0.6f * ring))), 1.5f);
        c.Fill(band, Solid(WithAlpha(kGold, 0.95f * (1.0f - 0.6f * ring))), 1.0f);
    }
    return c;
}

}  // namespace

void DrawTutorialHandArt(AssetWriter& out) {
    out.Sprite(AssetNames::Sprites::TutorialHandUp, Hand(0.0f, {}), kMeta);
    out.Sprite(AssetNames::Sprites::TutorialHandDown, Hand(1.0f, {0.0f}), kMeta);
    // Pressing down to hold, then the held hand's pulse while it moves.
    out.SpriteSet(AssetNames::SpriteSets::TutorialBeginDrag, {Hand(0.33f, {}), Hand(0.66f, {}), Hand(1.0f, {0.0f})},
                  kMeta);
    out.SpriteSet(AssetNames::SpriteSets::TutorialDrag, {Hand(1.0f, {0.0f}), Hand(1.0f, {0.25f})}, kMeta);
    // A tap's ring spreads as the finger comes down; the second tap leaves the first's behind it.
    out.SpriteSet(AssetNames::SpriteSets::TutorialTap, {Hand(0.4f, {}), Hand(0.8f, {0.0f}), Hand(1.0f, {0.5f})}, kMeta);
    out.SpriteSet(AssetNames::SpriteSets::TutorialSecondTap,
                  {Hand(0.4f, {0.8f}), Hand(0.8f, {0.0f, 0.9f}), Hand(1.0f, {0.5f, 1.0f})}, kMeta);
}
