#pragma once

// How big the leaderboard screen's plates and buttons are drawn (tools/artgen) and placed or
// touched (their templates), in world units. A row is 0.5 high; the buttons sit 0.75 apart.
namespace LeaderBoardSizes {
inline constexpr float kPlateHeight = 0.42f;
inline constexpr float kPositionPlateWidth = 0.72f;
inline constexpr float kNamePlateWidth = 2.36f;
inline constexpr float kScorePlateWidth = 1.4f;
// Where each plate's middle sits from its holder (the holders are at -2, -1.5 and 0).
inline constexpr float kNamePlateOffset = 1.08f;
inline constexpr float kScorePlateOffset = 1.62f;
inline constexpr float kButton = 0.6f;
inline constexpr float kWideButtonWidth = 1.6f;
}  // namespace LeaderBoardSizes
