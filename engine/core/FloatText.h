#pragma once
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace eng {

// The shortest text that reads back as `value`, written as std::to_chars writes it, through snprintf
// and strtof alone: the browser build's C++ library has no floating-point to_chars.
inline std::string ShortestFloatTextByPrintf(float value) {
    char text[64];
    if (!std::isfinite(value)) {
        std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
        return text;
    }
    const double magnitude = std::fabs(static_cast<double>(value));
    const auto readsBack = [&](const std::string& digits, int exponent) {
        std::string written = digits;
        written.insert(1, 1, '.');
        written += 'e';
        written += std::to_string(exponent);
        return std::strtof(written.c_str(), nullptr) == static_cast<float>(magnitude);
    };
    // The fewest significant digits that read back. printf rounds to the nearest of each length;
    // just above a power of two the float's own gap is wider above than below, so the next one up
    // can read back where the nearest does not.
    std::string digits;
    int exponent = 0;
    for (int precision = 0; precision <= 8; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision, magnitude);
        const char* mark = std::strchr(text, 'e');
        digits.assign(text, static_cast<size_t>(mark - text));
        std::erase(digits, '.');
        exponent = std::atoi(mark + 1);
        if (readsBack(digits, exponent)) break;
        if (std::strtod(text, nullptr) < magnitude) {
            std::string up = digits;
            auto digit = up.rbegin();
            for (; digit != up.rend() && *digit == '9'; ++digit) *digit = '0';
            if (digit != up.rend()) {
                ++*digit;
                if (readsBack(up, exponent)) {
                    digits = up;
                    break;
                }
            }
        }
    }
    // As to_chars does: the plain or the scientific form, whichever is shorter, plain on a tie; a
    // whole number in plain form is its exact value.
    const int count = static_cast<int>(digits.size());
    std::string plain;
    if (exponent >= count - 1) {
        std::snprintf(text, sizeof text, "%.0f", magnitude);
        plain = text;
    } else if (exponent >= 0) {
        plain = digits;
        plain.insert(static_cast<size_t>(exponent) + 1, 1, '.');
    } else {
        plain.assign(static_cast<size_t>(-exponent) + 1, '0');
        plain[1] = '.';
        plain += digits;
    }
    std::snprintf(text, sizeof text, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    std::string scientific = digits;
    if (count > 1) scientific.insert(1, 1, '.');
    scientific += text;
    std::string shortest = std::signbit(value) ? "-" : "";
    shortest += plain.size() <= scientific.size() ? plain : scientific;
    return shortest;
}

// The shortest text that reads back as the same finite float, with a point for decimals.
inline std::string ShortestFloatText(float value) {
#ifdef __EMSCRIPTEN__
    return ShortestFloatTextByPrintf(value);
#else
    char digits[32];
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
