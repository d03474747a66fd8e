#pragma once
#include "engine/core/Math.h"

namespace eng {
class SpriteRenderer;
class TextLabel;
}  // namespace eng

// Colour fades through the tween service. Without one the colour is set at once and the slot
// given back (0) reads as ended, so a caller waiting on it goes straight on.
int FadeSprite(eng::SpriteRenderer* sr, eng::Color colour, float seconds);
int FadeText(eng::TextLabel* label, eng::Color colour, float seconds);

inline constexpr eng::Color kClearColour{0, 0, 0, 0};
