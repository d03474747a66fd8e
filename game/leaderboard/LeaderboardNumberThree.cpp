#include "game/leaderboard/LeaderboardNumberThree.h"

#include <charconv>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/services/HttpClient.h"
#include "game/common/Modes.h"

namespace {

constexpr const char* kSceneMarkerName = "LeaderboardSceneMarker";

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

bool ReadScore(std::string_view field, std::int32_t& score) {
    const char* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, score);
    return !field.empty() && ec == std::errc() && ptr == end;
}

void ReportFailure(const eng::HttpResult& result) { eng::Log::Debug("It didn't Work: " + result.Error); }

}  // namespace

void LeaderboardNumberThree::Created() { HighScoresAvailable = false; }

void LeaderboardNumberThree::Update() {
    eng::Http::Client().Poll();
    WatchForSceneOpening();
}

void LeaderboardNumberThree::WatchForSceneOpening() {
    if (sceneMarker_ || eng::SceneManager::ActiveScene().empty()) return;
    sceneMarker_ = GetWorld().CreateObject(kSceneMarkerName);
    QuickCheckLeaderBoard();
}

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
    for (const std::string_view line : Split(TextStream, '\n')) {
        if (line.empty()) continue;
        ++k;
        const auto fields = Split(line, '|');
        SingleLeaderBoardStruct entry{k, std::string(fields[0]), 0};
        if (fields.size() < 3 || !ReadScore(fields[2], entry.PlayerScore)) continue;
        LeaderBoardArray.push_back(std::move(entry));
        if (!IsPlayerOnLeaderBoard && std::string(fields[0]) + "|" + std::string(fields[1]) == LBNameString) {
            IsPlayerOnLeaderBoard = true;
            PlayerPosition = k;
        }
    }
}
