#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/HttpClient.h"
#include "game/leaderboard/LeaderboardNumberThree.h"
#include "game/persistence/DataScript.h"
#include "game/scenes/Scenes.h"
#include "platform/curl/CurlHttpClient.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

namespace {

constexpr std::string_view kBoard = "Ann|000001|900|0|\nMe|654321|420|0|\n";

class LoopbackLeaderboard : public EngineFixture {
protected:
    explicit LoopbackLeaderboard(eng::CurlHttpClient::Limits limits = {}) {
        eng::Http::Use(std::make_shared<eng::CurlHttpClient>(limits));
        RegisterScenes();
        CreateAppWideObject();
        Frames(1);
        lb = LeaderboardNumberThree::Instance;
        lb->Settings.WebURL = server.Url();
        lb->LBNameString = "Me|654321";
        lb->LBClassicHiscore = 420;
        eng::Log::Clear();
    }
    ~LoopbackLeaderboard() override { eng::Http::Use(nullptr); }

    bool FramesUntilIdle() {
        Frames(1);
        return FramesUntil([this] { return !lb->Busy; });
    }
    bool Logged(const std::string& line) const {
        for (const auto& l : eng::Log::Recent())
            if (l == line) return true;
        return false;
    }
    bool LoggedStarting(const std::string& start) const {
        for (const auto& line : eng::Log::Recent())
            if (line.rfind(start, 0) == 0) return true;
        return false;
    }

    LoopbackServer server{std::string(kBoard)};
    LeaderboardNumberThree* lb = nullptr;
};

TEST_F(LoopbackLeaderboard, SuccessfulUploadClearsTheFlag) {
    lb->ClassicLeaderBoardNeedsUpdating = true;
    lb->UploadNewHighScore(lb->LBNameString, lb->LBClassicHiscore, "Classic");
    ASSERT_TRUE(FramesUntilIdle());
    EXPECT_FALSE(lb->ClassicLeaderBoardNeedsUpdating);
    EXPECT_TRUE(LoggedStarting("It Worked"));
    EXPECT_EQ(server.Paths(),
              std::vector<std::string>{"/lb/" + lb->Settings.PrivateCodeCLASSIC + "/add/Me%7C654321/420"});
}

TEST_F(LoopbackLeaderboard, ServerErrorKeepsTheFlagAndTheNextSaveSendsAgain) {
    server.Answer(500);
    lb->UploadNewHighScore(lb->LBNameString, lb->LBClassicHiscore, "Classic");
    ASSERT_TRUE(FramesUntilIdle());
    EXPECT_TRUE(lb->ClassicLeaderBoardNeedsUpdating);
    EXPECT_TRUE(LoggedStarting("It didn't Work: "));

    server.Answer(200);
    DataScript::Instance->SaveGame();
    ASSERT_TRUE(FramesUntilIdle());
    EXPECT_FALSE(lb->ClassicLeaderBoardNeedsUpdating);
    EXPECT_EQ(server.Paths().size(), 2u);
}

TEST_F(LoopbackLeaderboard, RefusedConnectionKeepsTheFlag) {
    lb->Settings.WebURL = "http://127.0.0.1:" + std::to_string(FreeLoopbackPort()) + "/lb/";
    lb->UploadNewHighScore(lb->LBNameString, 9, "Marathon");
    ASSERT_TRUE(FramesUntilIdle());
    EXPECT_TRUE(lb->MarathonLeaderBoardNeedsUpdating);
    EXPECT_TRUE(LoggedStarting("It didn't Work: "));
    for (const auto& line : eng::Log::Recent())
        EXPECT_EQ(line.find(lb->Settings.PrivateCodeMARATHON), std::string::npos) << line;
}

TEST_F(LoopbackLeaderboard, DownloadParsesTheServedBoard) {
    lb->GetHighScores("Classic");
    ASSERT_TRUE(FramesUntilIdle());
    EXPECT_TRUE(lb->HighScoresAvailable);
    EXPECT_EQ(lb->GetLeaderBoardStructs(), (std::vector<SingleLeaderBoardStruct>{{1, "Ann", 900}, {2, "Me", 420}}));
    EXPECT_TRUE(lb->IsPlayerOnLeaderBoard);
    EXPECT_EQ(lb->PlayerPosition, 2);
    EXPECT_EQ(server.Paths(), std::vector<std::string>{"/lb/" + lb->Settings.PublicCodeCLASSIC + "/pipe/"});
}

TEST_F(LoopbackLeaderboard, OnlyA2xxAnswerIsASuccessAndARedirectIsNotFollowed) {
    const struct {
        int status;
        bool success;
        const char* logged;
    } cases[] = {
        {204, true, "It Worked"},
        {301, false, "It didn't Work: HTTP 301"},
        {302, false, "It didn't Work: HTTP 302"},
        {500, false, "It didn't Work: HTTP 500"},
    };
    for (const auto& c : cases) {
        server.Answer(c.status);
        eng::Log::Clear();
        lb->ClassicLeaderBoardNeedsUpdating = c.success;
        lb->UploadNewHighScore(lb->LBNameString, lb->LBClassicHiscore, "Classic");
        ASSERT_TRUE(FramesUntilIdle()) << c.status;
        EXPECT_EQ(lb->ClassicLeaderBoardNeedsUpdating, !c.success) << c.status;
        EXPECT_TRUE(Logged(c.logged)) << c.status;

        lb->HighScoresAvailable = !c.success;
        lb->GetHighScores("Classic");
        ASSERT_TRUE(FramesUntilIdle()) << c.status;
        EXPECT_EQ(lb->HighScoresAvailable, c.success) << c.status;
    }
    EXPECT_EQ(server.Paths().size(), 2 * std::size(cases));  // no Location was followed
}

// The whole served board just fits; short time limits make a client that ignored the cap fail
// fast instead of filling memory.
class CappedLoopbackLeaderboard : public LoopbackLeaderboard {
protected:
    CappedLoopbackLeaderboard()
        : LoopbackLeaderboard({.connectMilliseconds = 2000, .totalMilliseconds = 2000, .bodyBytes = kBoard.size()}) {}
};

TEST_F(CappedLoopbackLeaderboard, AnAnswerAtTheLimitIsReadAndOnePastItFails) {
    lb->GetHighScores("Classic");
    ASSERT_TRUE(FramesUntilIdle());
    EXPECT_TRUE(lb->HighScoresAvailable);
    EXPECT_EQ(lb->GetLeaderBoardStructs().size(), 2u);

    for (const bool declareLength : {false, true}) {
        server.Stream(declareLength);
        eng::Log::Clear();
        lb->GetHighScores("Classic");
        ASSERT_TRUE(FramesUntilIdle()) << declareLength;
        EXPECT_FALSE(lb->HighScoresAvailable) << declareLength;
        EXPECT_TRUE(Logged("It didn't Work: the answer is longer than " + std::to_string(kBoard.size()) + " bytes"))
            << declareLength;
    }
}

class SilentLoopbackLeaderboard : public LoopbackLeaderboard {
protected:
    SilentLoopbackLeaderboard() : LoopbackLeaderboard({.connectMilliseconds = 300, .totalMilliseconds = 300}) {}
};

TEST_F(SilentLoopbackLeaderboard, AnUnansweredRequestEndsAsAFailure) {
    server.Hold();
    lb->UploadNewHighScore(lb->LBNameString, lb->LBClassicHiscore, "Classic");
    lb->GetHighScores("Classic");
    ASSERT_TRUE(FramesUntilIdle());
    EXPECT_TRUE(lb->ClassicLeaderBoardNeedsUpdating);
    EXPECT_FALSE(lb->HighScoresAvailable);
    EXPECT_TRUE(LoggedStarting("It didn't Work: "));
}

}  // namespace
