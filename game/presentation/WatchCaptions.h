#pragma once
#include <cstdint>

namespace eng {
class Object;
class TextLabel;
}  // namespace eng

// What tells a watched game from the player's own: a caption while the computer plays, and its
// final score on a card, held on screen before the game hands back to the menu.
namespace WatchCaptions {

inline constexpr const char* kPlayingName = "WatchCaption";
inline constexpr const char* kPlayingText = "The computer is playing";
inline constexpr const char* kFinalScoreName = "WatchFinalScore";
inline constexpr const char* kFinalScoreCaptionName = "Caption";
inline constexpr const char* kFinalScoreCaption = "Final score";
inline constexpr const char* kFinalScoreNumberName = "Score";
// Long enough to read the number.
inline constexpr float kFinalScoreSeconds = 2.5f;

eng::TextLabel* ShowPlaying();
// The card with the score; the playing caption goes, the game having ended.
eng::Object* ShowFinalScore(std::int32_t score);

}  // namespace WatchCaptions
