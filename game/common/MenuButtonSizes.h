#pragma once

// How big each main-menu button is drawn (tools/artgen) and touched (its template), in world
// units.
namespace MenuButtonSizes {
inline constexpr float kPlayWidth = 2.3f;
inline constexpr float kPlayHeight = 1.05f;
inline constexpr float kRound = 1.05f;  // practice and watch
inline constexpr float kModeWidth = 1.75f;
inline constexpr float kModeHeight = 0.75f;
inline constexpr float kSmall = 0.8f;  // settings, page buttons and exits
inline constexpr float kLeaderboard = 0.9f;
inline constexpr float kHiscoreWidth = 2.0f;
inline constexpr float kHiscoreHeight = 1.05f;
inline constexpr float kHiscoreLine = 0.27f;
}  // namespace MenuButtonSizes
