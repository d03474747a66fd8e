#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What the service accepts from a request address, with a short reason for what it refuses.
namespace lb {

// A name is typed name + "|" + tag: valid UTF-8, at most this many characters.
inline constexpr std::size_t kMaxNameCharacters = 64;
// Longest score text read: "2147483647" plus room for leading zeros.
inline constexpr std::size_t kMaxScoreDigits = 12;

bool IsWriteCode(std::string_view code);  // 44 of letters, digits, "_" and "-"
bool IsReadCode(std::string_view code);   // 24 lowercase hexadecimal digits

// Empty when the name is fine, else why it is refused.
std::string NameProblem(std::string_view name);
// A decimal int32 from 0 up, digits only; nullopt otherwise (why in *problem).
std::optional<std::int32_t> ParseScore(std::string_view text, std::string* problem);
// A decimal count 0..limit, digits only.
std::optional<std::size_t> ParseBounded(std::string_view text, std::size_t limit);
// Decodes %XX escapes once; nullopt for a broken escape.
std::optional<std::string> PercentDecode(std::string_view text);

}  // namespace lb
