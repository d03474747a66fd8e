#include "game/leaderboard/LeaderboardNumberThree.h"

#include <array>
#include <charconv>
#include <memory>

#include "engine/core/Log.h"
#include "engine/services/HttpClient.h"
#include "game/common/Modes.h"

namespace {

// The first three "|"-separated fields of a line; false when it has fewer. Looks no further, so
// a line full of separators costs nothing extra.
bool FirstThreeFields(std::string_view line, std::array<std::string_view, 3>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::size_t end = line.find('|');
        fields[i] = line.substr(0, end);
        if (end == std::string_view::npos) return i + 1 == fields.size();
        line.remove_prefix(end + 1);
    }
    return true;
}

bool ReadScore(std::string_view field, std::int32_t& score) {
    const char* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, score);
    return !field.empty() && ec == std::errc() && ptr == end;
}

void ReportFailure(const eng::HttpResult& result) { eng::Log::Debug("It didn't Work: " + result.Error); }

}  // namespace

void LeaderboardNumberThree::Created() { HighScoresAvailable = false; }

void LeaderboardNumberThree::Update() { eng::Http::Client().Poll(); }

bool* LeaderboardNumberThree::NeedsUpdatingFlag(const std::string& Mode) {
    if (Mode == Modes::Classic) return &ClassicLeaderBoardNeedsUpdating;
    if (Mode == Modes::Marathon) return &MarathonLeaderBoardNeedsUpdating;
    return nullptr;
}

void LeaderboardNumberThree::UploadNewHighScore(const std::string& PlayerName, std::int32_t Score,
                                                const std::string& Mode) {
    StartRoutine(UploadNewHighScoreRoutine(PlayerName, Score, Mode));
}

eng::Routine LeaderboardNumberThree::UploadNewHighScoreRoutine(std::string PlayerName, std::int32_t Score,
                                                               std::string Mode) {
    Busy = true;
    const std::string& code = Mode == Modes::Marathon ? Settings.PrivateCodeMARATHON : Settings.PrivateCodeCLASSIC;
    auto request = eng::Http::Client().Get(Settings.WebURL + code + "/add/" + eng::EscapeForUrl(PlayerName) + "/" +
                                           std::to_string(Score));
    while (!request->Done()) co_await eng::NextFrame();
    const eng::HttpResult& result = request->Result();
    if (result.Success)
        eng::Log::Debug("It Worked");
    else
        ReportFailure(result);
    if (bool* flag = NeedsUpdatingFlag(Mode)) *flag = !result.Success;
    Busy = false;
}

void LeaderboardNumberThree::QuickCheckLeaderBoard() {
    if (ClassicLeaderBoardNeedsUpdating)
        UploadNewHighScore(LBNameString, LBClassicHiscore, std::string(Modes::Classic));
    if (MarathonLeaderBoardNeedsUpdating)
        UploadNewHighScore(LBNameString, LBMarathonHiscore, std::string(Modes::Marathon));
}

void LeaderboardNumberThree::GetHighScores(const std::string& Mode) { StartRoutine(GetHighScoresRoutine(Mode)); }

eng::Routine LeaderboardNumberThree::GetHighScoresRoutine(std::string Mode) {
    Busy = true;
    const std::string& code = Mode == Modes::Marathon ? Settings.PublicCodeMARATHON : Settings.PublicCodeCLASSIC;
    auto request = eng::Http::Client().Get(Settings.WebURL + code + "/pipe/");
    while (!request->Done()) co_await eng::NextFrame();
    const eng::HttpResult& result = request->Result();
    if (result.Success) {
        SortLeaderBoardStructs(result.Body);
        HighScoresAvailable = true;
    } else {
        ReportFailure(result);
        HighScoresAvailable = false;
    }
    request.reset();
    Busy = false;
}

void LeaderboardNumberThree::SortLeaderBoardStructs(std::string_view TextStream) {
    IsPlayerOnLeaderBoard = false;
    LeaderBoardArray.clear();
    std::int32_t k = 0;
    while (!TextStream.empty() && LeaderBoardArray.size() < kMaxEntries) {
        const std::size_t end = TextStream.find('\n');
        std::string_view line = TextStream.substr(0, end);
        TextStream.remove_prefix(end == std::string_view::npos ? TextStream.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        std::array<std::string_view, 3> fields;
        std::int32_t score = 0;
        if (!FirstThreeFields(line, fields) || !ReadScore(fields[2], score)) continue;
        LeaderBoardArray.push_back({++k, std::string(fields[0]), score});
        if (!IsPlayerOnLeaderBoard && std::string(fields[0]) + "|" + std::string(fields[1]) == LBNameString) {
            IsPlayerOnLeaderBoard = true;
            PlayerPosition = k;
        }
    }
}
