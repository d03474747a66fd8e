#pragma once
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace eng {

// The shortest text that reads back as the same finite float, with a point for decimals.
inline std::string ShortestFloatText(float value) {
    char digits[32];
#ifdef __EMSCRIPTEN__
    // The browser build's C++ library has no floating-point to_chars: the fewest significant
    // digits that read back the same do.
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(digits, sizeof digits, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(digits, nullptr) == value) break;
    }
    return digits;
#else
    return std::string(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
#endif
}

// Reads the whole of `text` as a float, by std::from_chars's rules: no leading space or plus
// sign, no hexadecimal, nothing after the number, and within a float's range. `value` is set
// only when the text is read.
inline bool FloatFromText(std::string_view text, float& value) {
#ifdef __EMSCRIPTEN__
    // Nor has that library a floating-point from_chars: strtof, held to the same rules.
    const std::string_view magnitude = text.substr(text.starts_with('-') ? 1 : 0);
    if (magnitude.empty() || magnitude[0] == '+' || magnitude[0] == '-' || magnitude.starts_with("0x") ||
        magnitude.starts_with("0X") || std::isspace(static_cast<unsigned char>(magnitude[0])))
        return false;
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const float read = std::strtof(copy.c_str(), &end);
    if (errno == ERANGE || end != copy.c_str() + copy.size()) return false;
    value = read;
    return true;
#else
    float read = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), read);
    if (ec != std::errc() || ptr != text.data() + text.size()) return false;
    value = read;
    return true;
#endif
}

}  // namespace eng
