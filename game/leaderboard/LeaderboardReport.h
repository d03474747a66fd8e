#pragma once
#include <string>

// The state report's leaderboard section, there while the leaderboard screen is.
void RegisterLeaderboardReport();

// The leaderboard screen for the scenario dump, or null outside it:
//   board (the board shown), topPosition, targetTopPosition, moving, busy, rows (the visible rows
//   top first: position, name as shown, score, colour "yellow" or "white"), buttons (name, x, y,
//   busy), client (busy, available, playerOnBoard, playerPosition) and notice (null or the line
//   the player reads over an empty list).
std::string DescribeLeaderboard();
