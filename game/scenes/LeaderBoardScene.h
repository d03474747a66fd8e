#pragma once

inline constexpr const char* kLeaderBoardSceneName = "LeaderBoard";

// The leaderboard screen over the menu's landscape; the scene's services are already there.
void BuildLeaderBoardScene();
