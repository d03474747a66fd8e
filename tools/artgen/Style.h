#pragma once

#include "Canvas.h"

// Raised panel: drop shadow (none when shadowBlur is 0), rim, vertical body gradient,
// soft top highlight, bottom shade. Lengths in pixels.
struct PanelLook {
    Color top, bottom;
    Color rim;
    float rimWidth = 0.0f;
    Color light, shade;
    float bevel = 0.0f;
    Color shadow{};
    Vec2 shadowOffset{};
    float shadowBlur = 0.0f;
};

// Recessed area: vertical gradient, shadow cast by the top edge, lit lower lip. Lengths in pixels.
struct RecessLook {
    Color top, bottom;
    Color shadow{};
    float depth = 0.0f;
    Color lip;
    float lipWidth = 0.0f;
};

void DrawPanel(Canvas& c, const Shape& s, const PanelLook& look);
void DrawRecess(Canvas& c, const Shape& s, const RecessLook& look);

// Top-to-bottom gradient spanning the shape's box.
Paint VerticalGradient(const Shape& s, Color top, Color bottom);

// Four-point sparkle: a concave star with tip radius r and waist radius w.
Shape Sparkle(Vec2 centre, float r, float w);
