// The game's own leaderboard client (LeaderboardNumberThree on libcurl) against the service.
#include <chrono>
#include <thread>

#include "ServiceFixture.h"
#include "engine/core/Log.h"
#include "game/leaderboard/LeaderboardNumberThree.h"
#include "game/scenes/Scenes.h"
#include "platform/curl/CurlHttpClient.h"
#include "support/EngineFixture.h"

namespace lbtest {

namespace {

// Runs the service inside the test process and points the game's leaderboard object at it, so
// uploads and downloads cross a real HTTP connection.
class ServerWithTheGamesClient : public EngineFixture {
protected:
    ServerWithTheGamesClient() : database(Backend::Sqlite) {
        lb::ServiceConfig config = TestConfig(database.Url());
        // The boards of TestConfig are replaced by the game's own, because the client sends the
        // codes from its settings and other boards would answer 404.
        config.boards.clear();
        config.AddGameBoards();
        service = std::make_unique<RunningService>(config);
        eng::Http::Use(std::make_shared<eng::CurlHttpClient>());
        RegisterScenes();
        CreateAppWideObject();
        Frames(1);
        // Instance is read after the app-wide object has been created and has had a frame to run.
        lb = LeaderboardNumberThree::Instance;
        lb->Settings.WebURL = "http://127.0.0.1:" + std::to_string(service->Port()) + "/lb/";
    }
    // The HTTP client is set globally, so it is taken out again for the tests that follow.
    ~ServerWithTheGamesClient() override { eng::Http::Use(nullptr); }

    bool FramesUntilIdle() {
        // Steps one frame before looking at Busy; a request that starts in the next frame would
        // otherwise count as finished.
        Frames(1);
        return FramesUntil([this] { return !lb->Busy; });
    }

    // Declared before the service, so the service is destroyed first and does not outlive its
    // database.
    TestDatabase database;
    std::unique_ptr<RunningService> service;
    LeaderboardNumberThree* lb = nullptr;
};

TEST_F(ServerWithTheGamesClient, UploadsReachTheBoardAndTheDownloadFindsThePlayer) {
    const struct {
        const char* name;
        std::int32_t score;
        const char* mode;
    } uploads[] = {
        {"Ann Lee|000001", 900, "Classic"}, {"Me|654321", 420, "Classic"}, {"Me|111111", 999, "Classic"},
        {"Zoë|000002", 300, "Marathon"},    {"Me|654321", 100, "Classic"}, {"Me|654321", 77, "Marathon"},
    };
    for (const auto& upload : uploads) {
        // Both flags are raised before each upload, so a lowered one can only come from this
        // upload being acknowledged.
        lb->ClassicLeaderBoardNeedsUpdating = lb->MarathonLeaderBoardNeedsUpdating = true;
        lb->UploadNewHighScore(upload.name, upload.score, upload.mode);
        ASSERT_TRUE(FramesUntilIdle());
        const bool flag = std::string(upload.mode) == "Classic" ? lb->ClassicLeaderBoardNeedsUpdating
                                                                : lb->MarathonLeaderBoardNeedsUpdating;
        EXPECT_FALSE(flag) << upload.name << ": the service acknowledged it";
    }

    lb->LBNameString = "Me|654321";
    lb->GetHighScores("Classic");
    ASSERT_TRUE(FramesUntilIdle());
    EXPECT_TRUE(lb->HighScoresAvailable);
    EXPECT_EQ(lb->GetLeaderBoardStructs(),
              (std::vector<SingleLeaderBoardStruct>{{1, "Me", 999}, {2, "Ann Lee", 900}, {3, "Me", 420}}))
        << "another player's \"Me\" is told apart by the tag, and the lower 100 changed nothing";
    EXPECT_TRUE(lb->IsPlayerOnLeaderBoard);
    // Matching by the typed name alone would give position 1, the "Me" with 999; the tag 111111
    // there belongs to someone else.
    EXPECT_EQ(lb->PlayerPosition, 3);

    lb->GetHighScores("Marathon");
    ASSERT_TRUE(FramesUntilIdle());
    EXPECT_EQ(lb->GetLeaderBoardStructs(), (std::vector<SingleLeaderBoardStruct>{{1, "Zoë", 300}, {2, "Me", 77}}));
    EXPECT_EQ(lb->PlayerPosition, 2);
}

TEST_F(ServerWithTheGamesClient, ARefusedUploadStaysFlaggedForARetry) {
    // Without a "|" the service refuses the name, and the upload has to leave its board's flag
    // raised.
    lb->UploadNewHighScore("NoTagAtAll", 5, "Classic");
    ASSERT_TRUE(FramesUntilIdle());
    EXPECT_TRUE(lb->ClassicLeaderBoardNeedsUpdating) << "a 400 is no success";
}

}  // namespace

}  // namespace lbtest
