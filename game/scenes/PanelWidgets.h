#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace eng {
class Object;
class TextLabel;
}  // namespace eng

// The plain pieces of the name-entry screen and the menu: sliced panels, text and text buttons.
namespace PanelWidgets {

// Draw layers of these screens, back to front.
inline constexpr int kPanelOrder = 0;
inline constexpr int kWidgetOrder = 1;
inline constexpr int kTextOrder = 2;

inline constexpr eng::Color kLightText = eng::Color::Hex(0xFFF3D6);
inline constexpr eng::Color kDarkText = eng::Color::Hex(0x2A2457);

eng::Object* Panel(const char* name, const char* sprite, eng::Vec3 at, eng::Vec2 size, int order,
                   eng::Object* parent = nullptr);
eng::TextLabel* Text(const char* name, const std::string& text, eng::Vec3 at, float lineHeight, eng::Color colour,
                     eng::Object* parent = nullptr);
// A gold button with a dark caption that runs `action` when clicked.
eng::Object* TextButton(const char* name, const std::string& caption, eng::Vec3 at, eng::Vec2 size,
                        std::function<void()> action);

}  // namespace PanelWidgets
