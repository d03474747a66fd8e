#pragma once

// The leaderboard screen's row and buttons, registered by path.
void RegisterLeaderBoardTemplates();
