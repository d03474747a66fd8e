#pragma once
#include <string_view>

// Modes are plain texts compared exactly.
namespace Modes {
inline constexpr std::string_view Classic = "Classic";
inline constexpr std::string_view Marathon = "Marathon";
inline constexpr std::string_view Practice = "Practice";
inline constexpr std::string_view ClassicAIMode = "ClassicAIMode";
inline constexpr std::string_view MarathonAIMode = "MarathonAIMode";
inline constexpr std::string_view Tutorial00 = "Tutorial00";
inline constexpr std::string_view Tutorial01 = "Tutorial01";

inline bool IsKnown(std::string_view m) {
    return m == Classic || m == Marathon || m == Practice || m == ClassicAIMode || m == MarathonAIMode ||
           m == Tutorial00 || m == Tutorial01;
}
}  // namespace Modes
