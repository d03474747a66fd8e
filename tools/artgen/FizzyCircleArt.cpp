#include "AssetWriter.h"
#include "Families.h"
#include "Palette.h"
#include "Rng.h"
#include "Style.h"
#include "game/common/AssetNames.h"

// The play button's press effect: a ring of bubbles that fizzes outwards. Played forwards and
// back once, so frame 0 (a faint small ring) is both where it starts and where it ends.
using namespace palette;

namespace {

constexpr int kSize = 384;
constexpr int kFrames = 6;

Canvas FizzFrame(int frame)
{
    Canvas c(kSize, kSize);
    const Vec2 centre{kSize * 0.5f, kSize * 0.5f};
    const float t = float(frame) / float(kFrames - 1);
    const float radius = Lerp(70.0f, 160.0f, t);
    const float strength = Lerp(0.35f, 1.0f, t);
    c.Fill(InnerBand(Circle(centre, radius + 10.0f), 22.0f), Solid(WithAlpha(kMint, 0.45f * strength)), 10.0f);
    c.Fill(InnerBand(Circle(centre, radius + 2.0f), 6.0f), Solid(WithAlpha(kWhite, 0.9f * strength)), 2.0f);
    Rng rng(41u);
    for (int i = 0; i < 22; ++i) {
        const float a = 2.0f * kPi * (float(i) + rng.Range(-0.3f, 0.3f)) / 22.0f;
        const float spread = rng.Range(-18.0f, 18.0f) * (0.4f + t);
        const float r = std::max(3.0f, rng.Range(5.0f, 13.0f) * (1.0f - 0.4f * t * rng.Next()));
        const Vec2 p = centre + Vec2{std::cos(a), std::sin(a)} * (radius + spread);
        const Shape bubble = Circle(p, r);
        c.Fill(bubble, Solid(WithAlpha(kMint, 0.5f * strength)));
        c.Fill(InnerBand(bubble, 2.2f), Solid(WithAlpha(kWhite, 0.9f * strength)));
        c.Fill(Circle(p - Vec2{r * 0.35f, r * 0.35f}, r * 0.25f), Solid(WithAlpha(kWhite, strength)));
    }
    return c;
}

} // namespace

void DrawFizzyCircleArt(AssetWriter& out)
{
    std::vector<Canvas> frames;
    for (int i = 0; i < kFrames; ++i)
        frames.push_back(FizzFrame(i));
    out.SpriteSet(AssetNames::SpriteSets::FizzyCircle, frames);
}
