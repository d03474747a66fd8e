// A whole player's way through the service: a Classic game ends with a new best, the game-over
// screen uploads it, and the leaderboard screen downloads the board and shows the player's row.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "ServiceFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/render/TextLabel.h"
#include "game/boxes/ScoreScript.h"
#include "game/gameover/GameOverScoresScript.h"
#include "game/gameover/GameOverScript.h"
#include "game/leaderboard/IndividualLeaderBoardEntryScript.h"
#include "game/leaderboard/LeaderBoardManipulatorScript.h"
#include "game/leaderboard/LeaderboardNumberThree.h"
#include "game/progression/SkillScalerScript.h"
#include "game/setup/UIKeeperScript.h"
#include "platform/curl/CurlHttpClient.h"
#include "support/GameFixture.h"

namespace lbtest {

namespace {

// Joins the game's fixture with a service on a fresh SQLite database. The player's name and tag
// are set beforehand, so an upload has a valid name to send.
class GameAgainstTheService : public GameFixture {
protected:
    GameAgainstTheService() : database(Backend::Sqlite) {
        lb::ServiceConfig config = TestConfig(database.Url());
        config.boards.clear();
        config.AddGameBoards();
        service = std::make_unique<RunningService>(config);
        eng::Http::Use(std::make_shared<eng::CurlHttpClient>());
        // The game's fixture must have created this object by now, as it is used straight away.
        board = LeaderboardNumberThree::Instance;
        board->Settings.WebURL = "http://127.0.0.1:" + std::to_string(service->Port()) + "/lb/";
        board->LBNameString = "Tester|424242";
        board->HasNameBeenSet = true;
    }
    ~GameAgainstTheService() override { eng::Http::Use(nullptr); }

    TestDatabase database;
    std::unique_ptr<RunningService> service;
    LeaderboardNumberThree* board = nullptr;
};

TEST_F(GameAgainstTheService, AGameOverUploadIsListedWithThePlayerFound) {
    ASSERT_TRUE(FramesUntil([this] { return World().FindComponent<SkillScalerScript>()->GameInMotion; }));
    // Sets the score directly in place of playing; the game has to be in motion first, which the
    // wait above makes sure of.
    Get<UIKeeperScript>()->_ScoreScript->ActualScore = 4321;
    World().FindComponent<GameOverScript>()->StartGameOver();  // too few shapes for a continue
    // Waits for the game-over scores to exist and for both them and the leaderboard to be idle,
    // because the upload runs over several frames.
    ASSERT_TRUE(FramesUntil([this] {
        const auto* scores = World().FindComponent<GameOverScoresScript>();
        return scores && !scores->Busy && !board->Busy;
    }));
    EXPECT_FALSE(board->ClassicLeaderBoardNeedsUpdating) << "the upload failed";

    httplib::Client client = service->Client();
    // Asks the service directly, so a fault in the game's own download cannot hide a failed
    // upload.
    const auto pipe = client.Get(std::string("/lb/") + board->Settings.PublicCodeCLASSIC + "/pipe/");
    ASSERT_TRUE(pipe);
    // rfind with position 0 tests for a prefix. The time and date after the score change from run
    // to run and are left out.
    EXPECT_EQ(pipe->body.rfind("Tester|424242|4321|", 0), 0u) << pipe->body;

    eng::SceneManager::LoadScene("LeaderBoard");
    ASSERT_TRUE(FramesUntil([] {
        const auto* list = LeaderBoardManipulatorScript::Find();
        // The list may be missing until the new scene has loaded, hence the null check first.
        return list && list->Still() && !LeaderboardNumberThree::Instance->Busy;
    }));
    EXPECT_TRUE(board->IsPlayerOnLeaderBoard);
    EXPECT_EQ(board->PlayerPosition, 1);
    const auto& rows = LeaderBoardManipulatorScript::Find()->_IndividualLeaderBoardEntryScripts;
    // Stops the test here if the row is missing, since rows[0] is used below.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0]->PlayersOwn);
    // The row shows the name without its tag: "Tester|424242" becomes "Tester".
    EXPECT_EQ(rows[0]->LeaderBoardTMs[1]->Text, "Tester");
    EXPECT_EQ(rows[0]->LeaderBoardTMs[2]->Text, "4321");
}

}  // namespace

}  // namespace lbtest
