#pragma once

#include "Shape.h"

// The game's name as its pictures spell it: each letter on a gentle arch rising `rise` pixels in
// the middle, turned to follow it. Sizes in pixels, `gap` a fraction of the height.
Shape ArchedTitle(const char* word, Vec2 centre, float height, float radius, float gap, float rise);
