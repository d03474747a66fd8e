#pragma once
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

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

}  // namespace eng
