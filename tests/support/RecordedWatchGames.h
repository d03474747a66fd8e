#pragma once
#include <array>
#include <cstdint>
#include <ostream>

#include "game/common/BoxTiers.h"

// Watch games seeded 7 as the game plays them. Anything that changes how the computer plays or
// how long a game runs (the final score's hold before the menu counts: 150 frames) changes these,
// and a deliberate change records them again from `--simulate 5 --seed 7` in each mode.
struct RecordedGame {
    const char* mode;
    long index;
    std::int32_t score;
    std::int32_t shapesPlayed;
    long frames;
    std::array<int, kBoxTiers.size()> boxesByTier;
};

inline void PrintTo(const RecordedGame& game, std::ostream* out) { *out << game.mode << " game " << game.index; }

inline constexpr RecordedGame kRecordedWatchGames[] = {
    {"ClassicAIMode", 0, 1685637, 252, 32630, {9, 30, 7, 2}},
    {"ClassicAIMode", 1, 4469096, 273, 35220, {9, 23, 14, 4}},
    {"ClassicAIMode", 2, 2158037, 251, 33215, {10, 35, 8, 0}},
    {"ClassicAIMode", 3, 12987942, 244, 32193, {17, 24, 9, 2}},
    {"ClassicAIMode", 4, 1072527, 260, 34672, {8, 37, 9, 1}},
    {"MarathonAIMode", 0, 9725634, 454, 60008, {20, 56, 17, 4}},
    {"MarathonAIMode", 1, 15083560, 480, 63416, {24, 60, 16, 3}},
    {"MarathonAIMode", 2, 6260180, 438, 57932, {21, 56, 19, 1}},
    {"MarathonAIMode", 3, 10493836, 415, 54697, {21, 42, 21, 2}},
    {"MarathonAIMode", 4, 12629770, 476, 62619, {25, 45, 26, 3}},
};
