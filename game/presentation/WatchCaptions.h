#pragma once
#include <cstdint>

namespace eng {
class TextLabel;
}

// What tells a watched game from the player's own: a caption while the computer plays, and its
// final score, held on screen before the game hands back to the menu.
namespace WatchCaptions {

inline constexpr const char* kPlayingName = "WatchCaption";
inline constexpr const char* kPlayingText = "The computer is playing";
inline constexpr const char* kFinalScoreName = "WatchFinalScore";
// Long enough to read the number.
inline constexpr float kFinalScoreSeconds = 2.5f;

eng::TextLabel* ShowPlaying();
eng::TextLabel* ShowFinalScore(std::int32_t score);

}  // namespace WatchCaptions
