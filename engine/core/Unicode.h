#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace eng::unicode {

// What DecodeNext gives for a malformed sequence.
inline constexpr char32_t kInvalid = 0xFFFFFFFF;

// Reads one UTF-8 character at s[i] and moves i past it. A malformed sequence gives kInvalid and is
// skipped only up to the byte where it went wrong, so the character after it survives.
char32_t DecodeNext(std::string_view s, std::size_t& i);
void AppendUtf8(std::string& out, char32_t c);
// Characters in UTF-8 text (lead bytes), not bytes.
std::size_t CountCharacters(std::string_view s);
// Removes the last character with all its bytes (at most four, whatever the text holds).
void PopCharacter(std::string& s);

// C0, DEL and C1 controls and the line and paragraph separators: nothing one line of text shows.
constexpr bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

}  // namespace eng::unicode
