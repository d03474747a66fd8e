/*
 * Checks and converts request text before the service uses it: access codes, names, scores, counts
 * and percent escapes. The functions share no state and report a refusal through their return
 * values. PercentDecode does not judge the bytes it produces, so a decoded name still has to go
 * through NameProblem, which walks it code point by code point. The two number parsers check for
 * digits themselves and leave the conversion and overflow to from_chars.
 */
#include "server/EntryRules.h"

#include <charconv>

namespace lb {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The size is compared first, so an empty or overlong code is refused before its characters are
// looked at.
bool AllOf(std::string_view text, std::size_t size, bool (*allowed)(char)) {
    if (text.size() != size) return false;
    for (const char c : text)
        if (!allowed(c)) return false;
    return true;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One code point from a strict UTF-8 reading (no overlong forms, no surrogates); false when broken.
bool NextCodePoint(std::string_view text, std::size_t& at, char32_t& out) {
    // Callers must pass at < text.size(). On failure at stays where it was, though out may already
    // hold a partial value.
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        out = lead;
        ++at;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, out = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, out = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, out = lead & 0x07, min = 0x10000;
    } else {
        return false;
    }
    if (text.size() - at < length) return false;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return false;
        // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        out = (out << 6) | (next & 0x3F);
    }
    // min catches the overlong forms: C0 80 decodes to 0, below the 0x80 that a two-byte form must
    // reach.
    if (out < min || out > 0x10FFFF || (out >= 0xD800 && out <= 0xDFFF)) return false;
    at += length;
    return true;
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Embeddings, overrides and isolates turn the rest of a line around on a board screen.
bool IsBidiControl(char32_t c) { return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069); }

}  // namespace

bool IsWriteCode(std::string_view code) {
    return AllOf(code, 44, [](char c) {
        return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
    });
}

bool IsReadCode(std::string_view code) {
    return AllOf(code, 24, [](char c) { return IsDigit(c) || (c >= 'a' && c <= 'f'); });
}

std::string NameProblem(std::string_view name) {
    if (name.empty()) return "name is empty";
    std::size_t characters = 0, separators = 0;
    for (std::size_t at = 0; at < name.size();) {
        char32_t c = 0;
        if (!NextCodePoint(name, at, c)) return "name is not valid UTF-8";
        if (IsControl(c)) return "name holds a control character";
        if (IsBidiControl(c)) return "name holds a bidi control character";
        if (c == '|') ++separators;
        if (++characters > kMaxNameCharacters) return "name is longer than 64 characters";
    }
    if (separators != 1) return "name must be typed name|tag with one \"|\"";
    // "|" is ASCII and cannot occur inside a multi-byte sequence, so a plain byte search finds the
    // one counted above.
    const std::size_t bar = name.find('|');
    if (bar == 0 || bar + 1 == name.size()) return "name must be typed name|tag with both parts";
    return {};
}

std::optional<std::int32_t> ParseScore(std::string_view text, std::string* problem) {
    const auto refuse = [&](const char* why) -> std::optional<std::int32_t> {
        if (problem) *problem = why;
        return std::nullopt;
    };
    if (text.empty()) return refuse("score is empty");
    if (text.size() > kMaxScoreDigits) return refuse("score is too long");
    for (const char c : text)
        if (!IsDigit(c)) return refuse("score must be a whole number from 0 up");
    std::int32_t score = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), score);
    // Text within the length limit can still pass int32: 2147483648 is refused here, while
    // 000000000007 gives 7.
    if (ec != std::errc() || end != text.data() + text.size()) return refuse("score is past 2147483647");
    return score;
}

std::optional<std::size_t> ParseBounded(std::string_view text, std::size_t limit) {
    // Nineteen digits reach at most 9999999999999999999, which still fits an unsigned 64-bit
    // value.
    if (text.empty() || text.size() > 19) return std::nullopt;
    for (const char c : text)
        if (!IsDigit(c)) return std::nullopt;
    std::size_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || value > limit) return std::nullopt;
    return value;
}

std::optional<std::string> PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must exist: "%4" has size 2, so 0 + 2 >= 2 refuses it, while "%41" passes.
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        // Stepping over both digits keeps decoded text from being read again: %2541 becomes %41,
        // not A.
        i += 2;
    }
    return out;
}

}  // namespace lb
