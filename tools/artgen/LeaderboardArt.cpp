/*
 * Turns sizes in world units into pixels and draws each leaderboard image from code at that size.
 * The plates are built here from a raised panel with a recess sunk into it, while the buttons
 * borrow Pair, WordFrames, BackArrow and the cap looks from the menu button code.
 * DrawLeaderboardArt lists one job per asset and hands the list to ParallelFor, so no job may
 * depend on another having run.
 */
#include <functional>
#include <vector>

#include "AssetWriter.h"
#include "Families.h"
#include "MenuCaps.h"
#include "Palette.h"
#include "Parallel.h"
#include "Style.h"
#include "Units.h"
#include "game/common/AssetNames.h"
#include "game/common/LeaderBoardSizes.h"

// The leaderboard screen: the rows' rank, name and score plates and the screen's buttons, in the
// main menu's cap style. The plates are pale around a dark well: the game tints them white, or
// yellow for the player's own row, and only the pale rim takes the tint.
using namespace palette;

namespace {

// Adding 0.5 before the cut to int rounds to the nearest pixel, which holds for sizes of zero or
// more: 40.6 becomes 41, 40.4 becomes 40.
constexpr int Px(float units) { return int(units * kPixelsPerUnit + 0.5f); }

constexpr int kPlateHeight = Px(LeaderBoardSizes::kPlateHeight);
constexpr int kButtonSide = Px(LeaderBoardSizes::kButton);
constexpr int kWideButton = Px(LeaderBoardSizes::kWideButtonWidth);

Canvas Plate(float units)
{
    const int w = Px(units);
    const float h = float(kPlateHeight);
    Canvas c(w, kPlateHeight);
    // The corner radius is half the frame's height, h - 9, so both ends are half circles. The
    // bottom margin is 6 against 3 on the other sides, leaving room for the shadow, which falls 3
    // pixels lower.
    const Shape frame = RoundRectEdges(3.0f, 3.0f, float(w) - 3.0f, h - 6.0f, (h - 9.0f) * 0.5f);
    DrawPanel(c, frame,
              {.top = kWhite,
               .bottom = Hex(0xC9C0F2),
               .rim = Hex(0x8E82D6),
               .rimWidth = 2.0f,
               .light = WithAlpha(kWhite, 0.9f),
               .shade = WithAlpha(Hex(0x6A5EBE), 0.5f),
               .bevel = 3.0f,
               .shadow = WithAlpha(kBlack, 0.4f),
               .shadowOffset = {0.0f, 3.0f},
               .shadowBlur = 4.0f});
    // Shrinking the frame by 8 pixels leaves that much pale rim round the well.
    DrawRecess(c, Grow(frame, -8.0f),
               {.top = kWell,
                .bottom = kPanel,
                .shadow = WithAlpha(kInk, 0.8f),
                .depth = 5.0f,
                .lip = WithAlpha(kWhite, 0.35f),
                .lipWidth = 1.5f});
    return c;
}

// One chevron (or a stack of them) pointing up or down, centre c and half-size s.
Shape Chevrons(Vec2 c, float s, bool up, int count)
{
    const float t = up ? -1.0f : 1.0f; // image y grows downwards
    const float gap = s * 0.6f;
    std::vector<Shape> parts;
    for (int i = 0; i < count; ++i) {
        // Centres the stack on c.y: two chevrons sit 0.3 s above and below it, and a single one
        // sits right on it.
        const float y = c.y + (float(i) - float(count - 1) * 0.5f) * gap;
        parts.push_back(Stroke({{c.x - s * 0.62f, y - t * 0.3f * s}, {c.x, y + t * 0.3f * s},
                                {c.x + s * 0.62f, y - t * 0.3f * s}},
                               s * 0.16f));
    }
    // The first part seeds the union, so count must be at least 1.
    Shape all = parts[0];
    for (size_t i = 1; i < parts.size(); ++i) all = Union(all, parts[i]);
    return all;
}

} // namespace

void DrawLeaderboardArt(AssetWriter& out)
{
    namespace S = AssetNames::SpriteSets;
    namespace Sp = AssetNames::Sprites;
    const Vec2 mid = FrameFor(kButtonSide, kButtonSide).Mid();
    const float s = float(kButtonSide) * 0.3f;
    auto arrows = [&](bool up, int count) {
        return Pair(kButtonSide, kButtonSide, kSkyLook, {{Chevrons(mid, s, up, count), kWhite}});
    };
    // The jobs capture mid, s and arrows by reference, so all of them must finish before this
    // function returns.
    const std::vector<std::function<void()>> jobs = {
        [&] { out.Sprite(Sp::LeaderBoardPositionPlate, Plate(LeaderBoardSizes::kPositionPlateWidth)); },
        [&] { out.Sprite(Sp::LeaderBoardNamePlate, Plate(LeaderBoardSizes::kNamePlateWidth)); },
        [&] { out.Sprite(Sp::LeaderBoardScorePlate, Plate(LeaderBoardSizes::kScorePlateWidth)); },
        [&] { out.SpriteSet(S::LeaderBoardBackSprites, Pair(kButtonSide, kButtonSide, kNight, {{BackArrow(mid, s), kMoon}})); },
        [&] { out.SpriteSet(S::LeaderBoardClassicSprites, WordFrames(kWideButton, kButtonSide, "CLASSIC", kGoldLook)); },
        [&] { out.SpriteSet(S::LeaderBoardMarathonSprites, WordFrames(kWideButton, kButtonSide, "MARATHON", kCoralLook)); },
        [&] { out.SpriteSet(S::LeaderBoardMyPositionSprites, WordFrames(kWideButton, kButtonSide, "MY RANK", kMintLook)); },
        [&] { out.SpriteSet(S::LeaderBoardUpTenSprites, arrows(true, 2)); },
        [&] { out.SpriteSet(S::LeaderBoardUpOneSprites, arrows(true, 1)); },
        [&] { out.SpriteSet(S::LeaderBoardDownOneSprites, arrows(false, 1)); },
        [&] { out.SpriteSet(S::LeaderBoardDownTenSprites, arrows(false, 2)); },
    };
    ParallelFor(int(jobs.size()), [&](int i) { jobs[size_t(i)](); });
}
