#pragma once
#include <string>
#include <string_view>

namespace eng {
class TextLabel;
}

// Puts `text` in the label so that it is drawn at most `room` wide: first smaller, down to
// `smallestSize`, then cut with an ellipsis. Controls and broken UTF-8 are dropped first, and the
// text is read only up to kLongestText characters (a name from the network can be anything).
void ShowFitted(eng::TextLabel& label, std::string_view text, float size, float smallestSize, float room);

inline constexpr std::size_t kLongestText = 64;
inline constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
