#include "AssetWriter.h"
#include "Families.h"
#include "Palette.h"
#include "StrokeFont.h"
#include "Style.h"
#include "Units.h"
#include "game/common/AssetNames.h"

// The game's opener: three words that each pop in, squash and settle; the last frame is the
// word at rest, which stays up while the next one is prepared.
using namespace palette;

namespace {

constexpr WorldFrame kFrame{2.4f, 0.9f};
constexpr float kLetterHeight = 0.9f; // world units
constexpr float kGap = 0.2f;
// Scale of the word per frame: a quick overshoot and settle.
constexpr float kPop[6] = {0.35f, 0.75f, 1.12f, 1.18f, 1.05f, 1.0f};
constexpr float kAlpha[6] = {0.3f, 0.75f, 1.0f, 1.0f, 1.0f, 1.0f};

std::vector<Canvas> WordFrames(const char* word, Color top, Color bottom)
{
    const int w = kFrame.PixelWidth();
    const int h = kFrame.PixelHeight();
    const Vec2 centre{float(w) * 0.5f, float(h) * 0.5f};
    const float height = WorldFrame::L(kLetterHeight);
    const Shape letters = Baked(CompactTextShape(word, centre, height, height * 0.11f, kGap),
                                Rect{0.0f, 0.0f, float(w), float(h)});
    std::vector<Canvas> frames;
    for (int i = 0; i < 6; ++i) {
        Canvas c(w, h);
        const Shape glyph = Scaled(letters, centre, kPop[i]);
        const float a = kAlpha[i];
        const float outline = 16.0f * kPop[i];
        c.Fill(Move(Grow(glyph, outline), {0.0f, 12.0f}), Solid(WithAlpha(kBlack, 0.45f * a)), 18.0f);
        c.Fill(Grow(glyph, outline), Solid(WithAlpha(Hex(0x15122F), a)));
        c.Fill(Grow(glyph, outline * 0.45f), Solid(WithAlpha(kRim, a)));
        c.Fill(glyph, [&](Vec2 p) {
            const float t = Clamp01((p.y - (centre.y - height * 0.5f * kPop[i])) / (height * kPop[i]));
            return WithAlpha(Mix(top, bottom, t), a);
        });
        c.InnerEdge(glyph, {0.0f, 6.0f}, 6.0f, WithAlpha(kWhite, 0.6f * a));
        c.InnerEdge(glyph, {0.0f, -5.0f}, 6.0f, WithAlpha(kGoldDeep, 0.5f * a));
        if (i >= 3) {
            const float sparkle = i == 3 ? 1.0f : 0.6f;
            c.Fill(Sparkle({centre.x + CompactTextWidth(word, height, kGap) * 0.5f + 10.0f, centre.y - height * 0.55f},
                           26.0f * sparkle, 5.0f * sparkle),
                   Solid(kWhite));
        }
        frames.push_back(std::move(c));
    }
    return frames;
}

} // namespace

void DrawOpenerArt(AssetWriter& out)
{
    // Big round letters: two thirds of the usual density look the same.
    constexpr float kWordScale = 2.0f / 3.0f;
    out.SparseSpriteSet(AssetNames::SpriteSets::LetsBoxLets, WordFrames("LETS", kWhite, kMintLight), {}, kWordScale);
    out.SparseSpriteSet(AssetNames::SpriteSets::LetsBoxBox, WordFrames("BOX", kGoldLight, kGold), {}, kWordScale);
    out.SparseSpriteSet(AssetNames::SpriteSets::LetsBoxClose, WordFrames("CLOSE", kWhite, kCoralLight), {},
                        kWordScale);
}
