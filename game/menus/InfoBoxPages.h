#pragma once
#include <string>
#include <string_view>

class GlobalScript;

// The pages of the statistics and credits box.
namespace InfoBoxPages {

inline constexpr std::string_view General = "ClassicGeneral";
inline constexpr std::string_view Credits = "ClassicCredits";

// The credits are long: they take a smaller character size than the statistics.
inline constexpr float kGeneralCharacterSize = 0.21f;
inline constexpr float kCreditsCharacterSize = 0.15f;

// Seconds rounded to a whole number, halves away from zero: 59.6 reads "60". A time that is not
// a number (a damaged save) reads "0".
std::string WholeSeconds(float seconds);

// The lifetime statistics, one figure under each heading.
std::string GeneralText(const GlobalScript& statistics);
const std::string& CreditsText();

// The text of a page, empty for a page there is not; the statistics come from the app-wide
// record (all zero when there is none).
std::string PageText(std::string_view page);

}  // namespace InfoBoxPages
