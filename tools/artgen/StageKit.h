#pragma once

#include "Canvas.h"
#include "Units.h"

#include <functional>
#include <utility>
#include <vector>

// Shared pieces of the stage backdrops: 7.5 x 12 units, so wide or tall windows still show sky
// round the board; the board covers the middle, sky shows between y 1.86 and 3.45.
constexpr WorldFrame kStage{3.75f, 6.0f};

// Whether a picture shows its stage's one-off feature (the moon or the sun). The side pictures
// that fill wide windows leave it out, so a window never shows it twice.
enum class Landmark { Shown, LeftOut };

// One backdrop: a still picture drawn once and the moving parts drawn over it per frame;
// `phase` runs 0 .. 1 over the loop, so motion written in whole turns of it loops cleanly.
struct Stage {
    const char* folder; // the sprite set its frames are written to
    const char* wing;   // its side picture (frame 0 without the landmark); null where mirrored frames repeat nothing
    int frames;
    std::function<Canvas(Landmark)> still;
    std::function<void(Canvas&, float phase, Landmark)> motion;
};

Stage BasicStage();
Stage JungleStage();
Stage CityStage();
Stage FactoryStage();
Stage PracticeStage();

// Fills the whole picture with a vertical gradient through colour stops at world heights
// (highest first).
void FillSky(Canvas& c, const std::vector<std::pair<float, Color>>& stops);

// Everything below y = top(x), both in world units; `highest` bounds the curve from above.
Shape BelowCurve(std::function<float(float)> top, float highest);

// Soft round glow at a world point.
void DrawGlow(Canvas& c, float x, float y, float radius, Color colour, float alpha);

// sin of a whole number of turns of the loop, shifted by `offset` turns.
float Wave(float phase, float offset, int turns = 1);
