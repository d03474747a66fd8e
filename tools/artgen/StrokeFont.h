#pragma once

#include "Shape.h"

// Glyphs drawn as rounded strokes (no font files needed): capitals, digits, 'x' (the times
// sign), 'K' and '.'. Heights and stroke radii in pixels. Throws for glyphs not defined yet (add
// them in StrokeFont.cpp).

// Monospaced, one height per letter step, centred on `centre`.
Shape TextShape(const char* text, Vec2 centre, float height, float strokeRadius);

// Proportional: each glyph takes its own width plus `gap` (a fraction of the height).
Shape CompactTextShape(const char* text, Vec2 centre, float height, float strokeRadius, float gap);
float CompactTextWidth(const char* text, float height, float gap);
