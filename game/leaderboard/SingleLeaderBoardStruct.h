#pragma once
#include <cstdint>
#include <string>

// One entry of a downloaded leaderboard.
struct SingleLeaderBoardStruct {
    std::int32_t Position = 0;  // 1-based rank among the lines of the answer that were read
    std::string PlayerName;     // the typed name, without its tag
    std::int32_t PlayerScore = 0;

    bool operator==(const SingleLeaderBoardStruct&) const = default;
};
