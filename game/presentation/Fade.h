#pragma once
#include "engine/core/Math.h"

namespace eng {
class SpriteRenderer;
class TextLabel;
}  // namespace eng

// Colour fades through the scene's tween service; the slot to wait on is returned.
int FadeSprite(eng::SpriteRenderer* sr, eng::Color colour, float seconds);
int FadeText(eng::TextLabel* label, eng::Color colour, float seconds);

inline constexpr eng::Color kClearColour{0, 0, 0, 0};
