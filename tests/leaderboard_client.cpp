#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/services/HttpClient.h"
#include "game/leaderboard/LeaderboardNumberThree.h"
#include "game/persistence/DataScript.h"
#include "game/scenes/Scenes.h"
#include "platform/headless/ScriptedHttpClient.h"
#include "support/EngineFixture.h"

namespace {

using Entries = std::vector<SingleLeaderBoardStruct>;

// The real app-wide object, talking to a scripted service.
class LeaderboardTest : public EngineFixture {
protected:
    LeaderboardTest() {
        eng::Http::Use(http);
        RegisterScenes();
        CreateAppWideObject();
        Frames(1);  // loads (or creates) the record
        lb = LeaderboardNumberThree::Instance;
        lb->Settings.WebURL = "http://board.test/lb/";
        eng::Log::Clear();
    }
    ~LeaderboardTest() override { eng::Http::Use(nullptr); }

    void AnswerAll(bool success, std::string body = {}) {
        http->Answer = [success, body](const std::string&) {
            return eng::HttpResult{success, success ? "" : "Connection refused", body};
        };
    }
    bool Logged(const std::string& line) const {
        for (const auto& l : eng::Log::Recent())
            if (l == line) return true;
        return false;
    }

    std::shared_ptr<eng::ScriptedHttpClient> http = std::make_shared<eng::ScriptedHttpClient>();
    LeaderboardNumberThree* lb = nullptr;
};

struct ParseCase {
    const char* what;
    std::string body;
    Entries entries;
    bool onBoard;
    int position;
};

TEST_F(LeaderboardTest, SortsABoardAndFindsThePlayersOwnLine) {
    const ParseCase cases[] = {
        {"empty answer", "", {}, false, 0},
        {"ranked lines, extra fields ignored",
         "Ann|000001|900|12|x|date\nBob|000002|800\n",
         {{1, "Ann", 900}, {2, "Bob", 800}},
         false,
         0},
        {"the player by name and tag", "Me|111111|900\nMe|654321|500\n", {{1, "Me", 900}, {2, "Me", 500}}, true, 2},
        {"the player twice: the better line",
         "Me|654321|900\nMe|654321|500\n",
         {{1, "Me", 900}, {2, "Me", 500}},
         true,
         1},
        {"empty lines dropped", "\nAnn|1|5\n\n\nMe|654321|3\n", {{1, "Ann", 5}, {2, "Me", 3}}, true, 2},
        {"fewer than three fields left out", "Ann|1\nBob|2|70\nCid\n", {{1, "Bob", 70}}, false, 0},
        {"a score that is not a whole number left out",
         "Ann|1|12a\nBob|2|\nCid|3|7.5\nDee|4|60\n",
         {{1, "Dee", 60}},
         false,
         0},
        {"a score past 32 bits left out",
         "Ann|1|2147483648\nBob|2|-2147483649\nCid|3|2147483647\n",
         {{1, "Cid", 2147483647}},
         false,
         0},
        {"a left-out line is not the player's", "Me|654321|lots\n", {}, false, 0},
        {"a left-out line takes no position", "Ann|1|x\nMe|654321|3\n", {{1, "Me", 3}}, true, 1},
        {"lines ending in CR LF", "Ann|1|900\r\nMe|654321|3\r\n", {{1, "Ann", 900}, {2, "Me", 3}}, true, 2},
        {"only one CR stripped", "Ann|1|900\r\r\nBob|2|8\n", {{1, "Bob", 8}}, false, 0},
    };
    lb->LBNameString = "Me|654321";
    for (const ParseCase& c : cases) {
        lb->PlayerPosition = 0;
        lb->IsPlayerOnLeaderBoard = true;
        lb->SortLeaderBoardStructs(c.body);
        EXPECT_EQ(lb->GetLeaderBoardStructs(), c.entries) << c.what;
        EXPECT_EQ(lb->IsPlayerOnLeaderBoard, c.onBoard) << c.what;
        if (c.onBoard) {
            EXPECT_EQ(lb->PlayerPosition, c.position) << c.what;
        }
    }
}

// A hostile answer of tiny lines must not grow the board past its cap.
TEST_F(LeaderboardTest, ABoardStopsAtItsEntryCap) {
    std::string body;
    for (std::size_t i = 0; i <= LeaderboardNumberThree::kMaxEntries; ++i) body += "||0\n";
    body += "Me|654321|1\n";
    lb->LBNameString = "Me|654321";
    lb->SortLeaderBoardStructs(body);
    EXPECT_EQ(lb->GetLeaderBoardStructs().size(), LeaderboardNumberThree::kMaxEntries);
    EXPECT_FALSE(lb->IsPlayerOnLeaderBoard);
}

TEST_F(LeaderboardTest, DownloadAsksTheBoardOfTheModeAndStaysBusyUntilAnswered) {
    const std::map<std::string, std::string> boardOf = {
        {"Classic", lb->Settings.PublicCodeCLASSIC},
        {"Marathon", lb->Settings.PublicCodeMARATHON},
        {"Practice", lb->Settings.PublicCodeCLASSIC},
        {"", lb->Settings.PublicCodeCLASSIC},
    };
    AnswerAll(true, "Ann|1|10\n");
    for (const auto& [mode, code] : boardOf) {
        http->Requested.clear();
        http->Holding = true;
        lb->GetHighScores(mode);
        Frames(2);
        EXPECT_TRUE(lb->Busy) << mode;
        http->Holding = false;
        Frames(2);
        EXPECT_FALSE(lb->Busy) << mode;
        EXPECT_TRUE(lb->HighScoresAvailable) << mode;
        EXPECT_EQ(http->Requested, std::vector<std::string>{"http://board.test/lb/" + code + "/pipe/"}) << mode;
    }
}

TEST_F(LeaderboardTest, FailedDownloadKeepsTheLastBoardButSaysNoneIsAvailable) {
    AnswerAll(true, "Ann|1|10\n");
    lb->GetHighScores("Classic");
    Frames(2);
    AnswerAll(false);
    lb->GetHighScores("Classic");
    Frames(2);
    EXPECT_FALSE(lb->HighScoresAvailable);
    EXPECT_FALSE(lb->Busy);
    EXPECT_EQ(lb->GetLeaderBoardStructs(), (Entries{{1, "Ann", 10}}));
    EXPECT_TRUE(Logged("It didn't Work: Connection refused"));
}

TEST_F(LeaderboardTest, UploadEscapesTheTaggedNameAndKeepsTheWriteCodeOutOfTheLog) {
    AnswerAll(false);
    lb->UploadNewHighScore("Box Fan/2|004711", 1234, "Marathon");
    Frames(2);
    ASSERT_EQ(http->Requested.size(), 1u);
    EXPECT_EQ(http->Requested[0],
              "http://board.test/lb/" + lb->Settings.PrivateCodeMARATHON + "/add/Box%20Fan%2F2%7C004711/1234");
    EXPECT_TRUE(lb->MarathonLeaderBoardNeedsUpdating);
    for (const auto& line : eng::Log::Recent()) {
        EXPECT_EQ(line.find(lb->Settings.PrivateCodeMARATHON), std::string::npos) << line;
        EXPECT_EQ(line.find(lb->Settings.PrivateCodeCLASSIC), std::string::npos) << line;
    }
}

TEST_F(LeaderboardTest, OnlyClassicAndMarathonUploadsChangeAFlag) {
    AnswerAll(false);
    lb->UploadNewHighScore("Someone|000001", 10, "Practice");
    Frames(2);
    EXPECT_EQ(http->Requested.at(0).find(lb->Settings.PrivateCodeCLASSIC), std::string("http://board.test/lb/").size());
    EXPECT_FALSE(lb->ClassicLeaderBoardNeedsUpdating);
    EXPECT_FALSE(lb->MarathonLeaderBoardNeedsUpdating);
    EXPECT_TRUE(Logged("It didn't Work: Connection refused"));

    AnswerAll(true);
    lb->ClassicLeaderBoardNeedsUpdating = true;
    lb->UploadNewHighScore("Someone|000001", 10, "Classic");
    Frames(2);
    EXPECT_FALSE(lb->ClassicLeaderBoardNeedsUpdating);
    EXPECT_TRUE(Logged("It Worked"));
}

TEST_F(LeaderboardTest, EverySaveResendsEachFlaggedBoardUntilOneGetsThrough) {
    lb->LBNameString = "Me|654321";
    lb->LBClassicHiscore = 300;
    lb->LBMarathonHiscore = 7000;
    lb->ClassicLeaderBoardNeedsUpdating = lb->MarathonLeaderBoardNeedsUpdating = true;
    AnswerAll(false);
    for (int save = 1; save <= 2; ++save) {
        DataScript::Instance->SaveGame();
        Frames(2);
        EXPECT_EQ(http->Requested.size(), 2u * save);
        EXPECT_TRUE(lb->ClassicLeaderBoardNeedsUpdating && lb->MarathonLeaderBoardNeedsUpdating);
    }
    EXPECT_EQ(http->Requested[2], "http://board.test/lb/" + lb->Settings.PrivateCodeCLASSIC + "/add/Me%7C654321/300");
    EXPECT_EQ(http->Requested[3], "http://board.test/lb/" + lb->Settings.PrivateCodeMARATHON + "/add/Me%7C654321/7000");
    AnswerAll(true);
    DataScript::Instance->SaveGame();
    Frames(2);
    EXPECT_FALSE(lb->ClassicLeaderBoardNeedsUpdating || lb->MarathonLeaderBoardNeedsUpdating);
    DataScript::Instance->SaveGame();
    Frames(2);
    EXPECT_EQ(http->Requested.size(), 6u);  // nothing left to re-send
}

// The re-send goes with the wipe that opens a scene; name entry, reached directly, has none.
TEST_F(LeaderboardTest, EachSceneThatOpensThroughTheWipeResendsAFlaggedBoard) {
    lb->ClassicLeaderBoardNeedsUpdating = true;
    AnswerAll(false);
    struct Case {
        const char* scene;
        std::size_t resends;
    };
    for (const Case c :
         {Case{"NameSortScene", 0}, Case{"CrateluneMenuScene", 1}, Case{"MainGame", 1}, Case{"NameSortScene", 0}}) {
        const std::size_t before = http->Requested.size();
        eng::SceneManager::LoadScene(c.scene);
        Frames(3);
        EXPECT_EQ(http->Requested.size(), before + c.resends) << c.scene;
    }
}

TEST_F(LeaderboardTest, SavedMembersComeBackAfterARestartOfTheRecord) {
    lb->LBNameString = "Ünïcode name|000042";
    lb->LBClassicHiscore = 12;
    lb->LBMarathonHiscore = 34;
    lb->HasNameBeenSet = true;
    lb->MarathonLeaderBoardNeedsUpdating = true;
    http->Holding = true;  // the re-send of the save stays in flight
    ASSERT_TRUE(DataScript::Instance->SaveGame());
    lb->LBNameString.clear();
    lb->LBClassicHiscore = lb->LBMarathonHiscore = 0;
    lb->HasNameBeenSet = lb->MarathonLeaderBoardNeedsUpdating = false;
    ASSERT_TRUE(DataScript::Instance->LoadGame());
    EXPECT_EQ(lb->LBNameString, "Ünïcode name|000042");
    EXPECT_EQ(lb->LBClassicHiscore, 12);
    EXPECT_EQ(lb->LBMarathonHiscore, 34);
    EXPECT_TRUE(lb->HasNameBeenSet);
    EXPECT_TRUE(lb->MarathonLeaderBoardNeedsUpdating);
    EXPECT_FALSE(lb->ClassicLeaderBoardNeedsUpdating);

    DataScript::Instance->ResetGame();
    EXPECT_EQ(lb->LBNameString, "");
    EXPECT_FALSE(lb->HasNameBeenSet || lb->MarathonLeaderBoardNeedsUpdating);
}

TEST(LeaderboardSettings, EachSettingHasItsOwnOverride) {
    const std::map<std::string, std::string> environment = {
        {"CRATELUNE_LEADERBOARD_URL", "http://127.0.0.1:9/lb/"},
        {"CRATELUNE_LEADERBOARD_CLASSIC_WRITE", "cw"},
        {"CRATELUNE_LEADERBOARD_CLASSIC_READ", "cr"},
        {"CRATELUNE_LEADERBOARD_MARATHON_WRITE", ""},  // empty: the default stays
        {"CRATELUNE_LEADERBOARD_MARATHON_READ", "mr"},
    };
    const auto s = LeaderboardSettings::FromEnvironment([&](const char* name) -> const char* {
        const auto it = environment.find(name);
        return it == environment.end() ? nullptr : it->second.c_str();
    });
    EXPECT_EQ(s.WebURL, "http://127.0.0.1:9/lb/");
    EXPECT_EQ(s.PrivateCodeCLASSIC, "cw");
    EXPECT_EQ(s.PublicCodeCLASSIC, "cr");
    EXPECT_EQ(s.PrivateCodeMARATHON, LeaderboardSettings{}.PrivateCodeMARATHON);
    EXPECT_EQ(s.PublicCodeMARATHON, "mr");
}

TEST(UrlEscape, KeepsOnlyUnreservedCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"Valiant04567", "Valiant04567"},
        {"a-b.c_d~e", "a-b.c_d~e"},
        {"Me|000001", "Me%7C000001"},
        {"two words", "two%20words"},
        {"a/b?c#d%e&f+g", "a%2Fb%3Fc%23d%25e%26f%2Bg"},
        {"Zoë", "Zo%C3%AB"},
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(eng::EscapeForUrl(text), escaped) << text;
}

}  // namespace
