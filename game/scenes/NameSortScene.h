#pragma once

// "NameSortScene": the one-time leaderboard name entry.
void BuildNameSortScene();
