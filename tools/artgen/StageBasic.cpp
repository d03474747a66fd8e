#include "NightScene.h"
#include "Palette.h"
#include "Rng.h"
#include "StageKit.h"
#include "Style.h"
#include "game/common/AssetNames.h"

// The first stage: the moonlit crate hills, with stars twinkling in the open sky.
using namespace palette;

namespace {

void Twinkle(Canvas& c, float phase)
{
    Rng rng(7u);
    for (int i = 0; i < 16; ++i) {
        // Mostly in the gap between the score panel and the board, and along the edges.
        const bool gap = i < 9;
        const float x = gap ? rng.Range(-2.6f, 0.6f) : (rng.Next() < 0.5f ? -1.0f : 1.0f) * rng.Range(2.85f, 3.6f);
        const float y = gap ? rng.Range(1.95f, 3.35f) : rng.Range(-3.5f, 5.6f);
        const float offset = rng.Next();
        const float size = rng.Range(0.05f, 0.09f);
        const float level = std::max(0.0f, Wave(phase, offset));
        if (level <= 0.02f)
            continue;
        const Vec2 p = kStage.P(x, y);
        DrawGlow(c, x, y, size * 2.2f, Hex(0xD9D2FF), 0.5f * level);
        c.Fill(Sparkle(p, WorldFrame::L(size) * (0.6f + 0.4f * level), 2.2f), Solid(WithAlpha(kWhite, level)));
    }
}

} // namespace

Stage BasicStage()
{
    return {AssetNames::SpriteSets::BackgroundBasic, AssetNames::Sprites::BackgroundBasicWing, 4,
            [](Landmark mark) { return DrawNightScene(mark == Landmark::Shown); },
            [](Canvas& c, float phase, Landmark) { Twinkle(c, phase); }};
}
