#pragma once

#include "Meta.h"
#include "Shape.h"
#include "Units.h"

// Where the parts of a W x H box sit on its picture. The box object stands on the centre of its
// bottom-left space, so that is the pivot; the picture reaches `kBoxBleed` past the spaces so
// the smash frames have room to fly apart.
constexpr float kBoxBleed = 40.0f;   // pixels past the covered spaces, each side
constexpr float kBoxInset = 5.0f;    // body edge inside the covered spaces
constexpr float kBoxCorner = 20.0f;

struct BoxLayout {
    int cellsWide;
    int cellsHigh;

    int PixelWidth() const { return cellsWide * kSpacePixels + int(2.0f * kBoxBleed); }
    int PixelHeight() const { return cellsHigh * kSpacePixels + int(2.0f * kBoxBleed); }
    Vec2 Centre() const { return {float(PixelWidth()) * 0.5f, float(PixelHeight()) * 0.5f}; }
    Vec2 HalfBody() const
    {
        return {float(cellsWide * kSpacePixels) * 0.5f - kBoxInset, float(cellsHigh * kSpacePixels) * 0.5f - kBoxInset};
    }
    Shape Body() const { return RoundRect(Centre(), HalfBody(), kBoxCorner); }
    // The game writes the box's value here: 0.152 units above the middle of the box.
    Vec2 LabelCentre() const { return Centre() - Vec2{0.0f, 0.1521739f * kPixelsPerUnit}; }
    Vec2 LabelHalf() const { return {float(cellsWide * kSpacePixels) * 0.5f - 54.0f, 80.0f}; }
    Shape Label(float grow = 0.0f) const
    {
        return RoundRect(LabelCentre(), LabelHalf() + Vec2{grow, grow}, 30.0f + grow);
    }
    // Pivot on the centre of the bottom-left space, at `ppu` (the picture drawn at that scale).
    SpriteMeta Meta(float ppu) const
    {
        const float half = float(kSpacePixels) * 0.5f + kBoxBleed;
        return {.ppu = ppu, .pivotX = half / float(PixelWidth()), .pivotY = half / float(PixelHeight()), .border = {}};
    }
};
