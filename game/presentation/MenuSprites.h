#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"

namespace eng {
class Object;
class SpriteRenderer;
class TextLabel;
}  // namespace eng

// The sprites of an in-game menu, which fade in together, each to the colour of its place, and
// out together.
using MenuSpriteList = std::vector<eng::Ref<eng::SpriteRenderer>>;

inline constexpr eng::Color kMenuPanelGrey{0.5f, 0.5f, 0.5f, 1};

// A menu text goes over the menu's sprites and stays clear until the menu fades in; null stays null.
eng::TextLabel* PrepareMenuText(eng::TextLabel* label);
// Every sprite of the menu and its children, in child order, made clear.
MenuSpriteList CollectClearSprites(eng::Object* menu);
void FadeSpritesIn(const MenuSpriteList& sprites, eng::Color (*colourAt)(std::size_t index), float seconds);
// The tween slot of the last fade (-1 when there is none to wait for).
int FadeSpritesOut(const MenuSpriteList& sprites, float seconds);
