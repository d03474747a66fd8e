#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "game/leaderboard/LeaderboardSettings.h"
#include "game/leaderboard/SingleLeaderBoardStruct.h"

// The app-wide client of the two online leaderboards ("Classic" and "Marathon"): keeps the
// player's leaderboard name and the best score sent to each board, uploads new bests, re-sends
// failed uploads, and downloads a board for the leaderboard screen.
class LeaderboardNumberThree : public eng::Singleton<LeaderboardNumberThree> {
public:
    LeaderboardSettings Settings = LeaderboardSettings::FromEnvironment();

    std::string LBNameString;  // typed name + "|" + six-digit tag; empty until chosen
    std::int32_t LBClassicHiscore = 0;
    std::int32_t LBMarathonHiscore = 0;
    std::int32_t RandomlyAssignedNumber = 0;
    bool HasNameBeenSet = false;
    bool ClassicLeaderBoardNeedsUpdating = false;
    bool MarathonLeaderBoardNeedsUpdating = false;
    std::int32_t PlayerPosition = 0;
    bool IsPlayerOnLeaderBoard = false;
    bool HighScoresAvailable = false;
    bool Busy = false;  // some request is in flight
    std::vector<SingleLeaderBoardStruct> LeaderBoardArray;

    void Update() override;

    void UploadNewHighScore(const std::string& PlayerName, std::int32_t Score, const std::string& Mode);
    // Re-sends each board whose last upload failed (before every save, and as each scene opens).
    void QuickCheckLeaderBoard();
    void GetHighScores(const std::string& Mode);
    const std::vector<SingleLeaderBoardStruct>& GetLeaderBoardStructs() const { return LeaderBoardArray; }
    // A board holds at most this many entries; the lines after them are not read.
    static constexpr std::size_t kMaxEntries = 1'000'000;

    // Lines with fewer than three fields, or whose score is not a 32-bit whole number, are left out
    // and take no position. A line may end in CR LF.
    void SortLeaderBoardStructs(std::string_view TextStream);

protected:
    void Created() override;

private:
    eng::Routine UploadNewHighScoreRoutine(std::string PlayerName, std::int32_t Score, std::string Mode);
    eng::Routine GetHighScoresRoutine(std::string Mode);
    // Null for a mode that has no flag of its own.
    bool* NeedsUpdatingFlag(const std::string& Mode);
};
