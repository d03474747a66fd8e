#pragma once

#include "Shape.h"

// Capital letters drawn as rounded strokes (no font files needed), centred on `centre`;
// height and stroke radius in pixels. Throws for letters not defined yet (add them in StrokeFont.cpp).
Shape TextShape(const char* text, Vec2 centre, float height, float strokeRadius);
