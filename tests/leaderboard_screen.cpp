#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/services/HttpClient.h"
#include "game/leaderboard/FittedText.h"
#include "game/leaderboard/IndividualLeaderBoardEntryScript.h"
#include "game/leaderboard/LeaderBoardButtons.h"
#include "game/leaderboard/LeaderBoardManipulatorScript.h"
#include "game/leaderboard/LeaderboardNumberThree.h"
#include "game/leaderboard/LeaderboardReport.h"
#include "game/menus/CrateluneBusyScript.h"
#include "game/persistence/CrateluneMasterScript.h"
#include "game/presentation/ScreenTransitionMasterScript.h"
#include "game/presentation/TransitionDump.h"
#include "game/scenes/Scenes.h"
#include "platform/curl/CurlHttpClient.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"
#include "support/RunCommand.h"
#include "support/WipeFrames.h"

#ifndef CRATELUNE_BINARY
#define CRATELUNE_BINARY "cratelune"
#endif

namespace {

constexpr const char* kPlayer = "Me|654321";

// A board of `entries` lines, best first; the player holds place `playerAt` (none for 0). The
// others are "<prefix><place>".
std::string Board(int entries, int playerAt = 0, const std::string& prefix = "Rival") {
    std::string body;
    for (int place = 1; place <= entries; ++place) {
        const int score = 100000 - place;
        if (place == playerAt) {
            body += kPlayer;
        } else {
            body += prefix;
            body += std::to_string(place);
            body += "|000001";
        }
        body += '|';
        body += std::to_string(score);
        body += "|0|\n";
    }
    return body;
}

// Where the screen puts its buttons.
const eng::Vec3 kBack{-1.5f, 3, 0};
const eng::Vec3 kSwitch{0, 3, 0};
const eng::Vec3 kMyPosition{-0.5f, -3.5f, 0};
const eng::Vec3 kUpTen{1.5f, 3.75f, 0};
const eng::Vec3 kUpOne{1.5f, 3, 0};
const eng::Vec3 kDownOne{1.5f, -3, 0};
const eng::Vec3 kDownTen{1.5f, -3.75f, 0};

// The real leaderboard scene against a board served on loopback through the real HTTP client.
class LeaderboardScreen : public EngineFixture {
protected:
    LeaderboardScreen() {
        eng::Http::Use(std::make_shared<eng::CurlHttpClient>());
        RegisterScenes();
        CreateAppWideObject();
        Frames(1);
        client = LeaderboardNumberThree::Instance;
        client->Settings.WebURL = server.Url();
        client->LBNameString = kPlayer;
    }
    ~LeaderboardScreen() override { eng::Http::Use(nullptr); }

    void ServeBoards(const std::string& classic, const std::string& marathon = {}) {
        server.Serve(client->Settings.PublicCodeCLASSIC, classic);
        server.Serve(client->Settings.PublicCodeMARATHON, marathon);
    }
    // Opens the screen on the menu's mode and waits until its list and buttons are all in.
    void Open(const char* mode = "Classic") {
        CrateluneMasterScript::Instance->CurrentMenuMode = mode;
        eng::SceneManager::LoadScene("LeaderBoard");
        Frames(1);
        ASSERT_TRUE(UntilStill());
    }
    // Runs frames until nothing moves and no request is in flight.
    bool UntilStill() {
        return FramesUntil([this] { return Still(); }, [this] { return client->Busy; });
    }
    bool Still() const {
        const LeaderBoardManipulatorScript* list = LeaderBoardManipulatorScript::Find();
        if (!list || !list->Still() || client->Busy || TransitionRunning()) return false;
        for (const auto& button : list->ButtonScripts)
            if (button && button->Busy) return false;
        return true;
    }
    void Press(eng::Vec3 button) {
        TapAt(button);
        ASSERT_TRUE(UntilStill());
    }

    LeaderBoardManipulatorScript& List() { return LeaderBoardManipulatorScript::Instance(); }
    // The places shown, top row first.
    std::vector<int> Shown() {
        std::vector<int> places;
        for (const auto& row : List()._IndividualLeaderBoardEntryScripts)
            places.push_back(row ? row->_SingleLeaderBoardStruct.Position : -1);
        return places;
    }
    static std::vector<int> Places(int first, int last) {
        std::vector<int> places;
        for (int place = first; place <= last; ++place) places.push_back(place);
        return places;
    }
    // Every row in its place, top first, as the rows' own nodes stand.
    bool RowsInTheirPlaces() {
        const auto& rows = List()._IndividualLeaderBoardEntryScripts;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (!rows[i] || std::abs(rows[i]->GetTrans()->Position().y - List().YPoints[i]) > 1e-4f) return false;
        return true;
    }
    const std::vector<eng::Ref<CrateluneButtonScript>>& Buttons() { return List().ButtonScripts; }
    // Rows in the scene, shown or still leaving.
    std::size_t RowObjects() {
        std::size_t rows = 0;
        for (const eng::Component* component : World().WithRole(eng::Component::Role::Behaviour))
            if (dynamic_cast<const IndividualLeaderBoardEntryScript*>(component)) ++rows;
        return rows;
    }

    LoopbackServer server;
    LeaderboardNumberThree* client = nullptr;
};

TEST_F(LeaderboardScreen, OpensOnTheMenuModesBoardWithTenRowsThenSevenButtons) {
    ServeBoards(Board(25), Board(12, 0, "Long"));
    for (const char* mode : {"Classic", "Marathon"}) {
        Open(mode);
        EXPECT_EQ(Shown(), Places(1, 10)) << mode;
        ASSERT_EQ(Buttons().size(), 7u) << mode;
        const auto* board = dynamic_cast<const LeaderBoardCurrentHiscoreButtonScript*>(Buttons()[1].get());
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->HiscoreShowingString, mode);
        EXPECT_TRUE(RowsInTheirPlaces()) << mode;
        EXPECT_EQ(List()._IndividualLeaderBoardEntryScripts[0]->LeaderBoardTMs[1]->Text,
                  mode == std::string("Classic") ? "Rival1" : "Long1");
    }
    const std::string marathon = "/lb/" + client->Settings.PublicCodeMARATHON + "/pipe/";
    EXPECT_EQ(server.Paths().back(), marathon);
}

TEST_F(LeaderboardScreen, TheButtonsScrollWithinTheBoard) {
    ServeBoards(Board(25));
    const struct {
        const char* what;
        std::vector<eng::Vec3> presses;
        int firstShown;
    } cases[] = {
        {"+10 twice shows the last ten", {kDownTen, kDownTen}, 16},
        {"and +1 then does nothing", {kDownTen, kDownTen, kDownOne}, 16},
        {"+1", {kDownOne}, 2},
        {"-1 at the top does nothing", {kUpOne}, 1},
        {"-10 at the top does nothing", {kUpTen}, 1},
        {"-10 stops at the top", {kDownOne, kDownOne, kUpTen}, 1},
        {"+10 then -1", {kDownTen, kUpOne}, 10},
        {"back up by ten", {kDownTen, kDownTen, kUpTen}, 6},
    };
    for (const auto& c : cases) {
        Open();
        for (const eng::Vec3& button : c.presses) Press(button);
        EXPECT_EQ(Shown(), Places(c.firstShown, c.firstShown + 9)) << c.what;
        EXPECT_EQ(List().TopIntPosition, c.firstShown - 1) << c.what;
        EXPECT_TRUE(RowsInTheirPlaces()) << c.what;
        EXPECT_FALSE(CrateluneBusyScript::Instance().Busy) << c.what << ": the input lock is handed back";
    }
}

TEST_F(LeaderboardScreen, MyPositionPutsThePlayerInTheFifthRowWhereTheBoardAllows) {
    const struct {
        int playerAt;
        int firstShown;
    } cases[] = {{3, 1}, {20, 16}, {12, 8}, {0, 1}};
    for (const auto& c : cases) {
        ServeBoards(Board(25, c.playerAt));
        Open();
        Press(kMyPosition);
        EXPECT_EQ(Shown(), Places(c.firstShown, c.firstShown + 9)) << c.playerAt;
        if (c.playerAt == 12) {
            EXPECT_EQ(Shown()[4], 12);
        }
    }
}

TEST_F(LeaderboardScreen, OnlyThePlayersOwnRowIsYellow) {
    ServeBoards(Board(25, 4));
    Open();
    for (const auto& row : List()._IndividualLeaderBoardEntryScripts) {
        const bool own = row->_SingleLeaderBoardStruct.Position == 4;
        EXPECT_EQ(row->PlayersOwn, own);
        const eng::Color expected = own ? IndividualLeaderBoardEntryScript::kPlayerColour : eng::Color::White();
        for (const eng::TextLabel* text : row->LeaderBoardTMs) EXPECT_EQ(text->Colour, expected);
        for (const eng::SpriteRenderer* plate : row->BlobduleSRs) EXPECT_EQ(plate->Tint, expected);
    }
    EXPECT_EQ(List()._IndividualLeaderBoardEntryScripts[3]->LeaderBoardTMs[1]->Text, "Me");
    const std::string dump = DescribeLeaderboard();
    EXPECT_NE(dump.find(R"({"position":4,"name":"Me","score":99996,"colour":"yellow"})"), std::string::npos) << dump;
    EXPECT_NE(dump.find(R"({"position":5,"name":"Rival5","score":99995,"colour":"white"})"), std::string::npos) << dump;
}

TEST_F(LeaderboardScreen, ANineEntryBoardDoesNotScroll) {
    ServeBoards(Board(9, 9));
    Open();
    for (const eng::Vec3& button : {kDownOne, kDownTen, kMyPosition, kUpOne}) Press(button);
    List().MoveLeaderBoard(1, false);
    EXPECT_FALSE(List().Moving);
    EXPECT_EQ(Shown(), Places(1, 9));
}

// The finger is pressed on the list at y 0, glides to each height in turn (a frame a step of
// 0.05) and lifts.
TEST_F(LeaderboardScreen, DraggingScrollsAPlaceForEveryHalfUnit) {
    ServeBoards(Board(25));
    const struct {
        const char* what;
        std::vector<float> heights;
        int target;
    } cases[] = {
        {"up just past half a unit", {0.55f}, 1},   {"up two and a bit", {1.1f}, 2},
        {"half a unit is not enough", {0.45f}, 0},  {"up then back down past the start", {1.1f, -0.6f}, 0},
        {"down from the top stays there", {-2}, 0}, {"up then down by one", {1.6f, 0.9f}, 2},
    };
    for (const auto& c : cases) {
        Open();
        float y = 0;
        platform.PointerToWorld({0, y, 0});
        Frames(1);
        platform.Press();
        Frames(1);
        for (const float height : c.heights) {
            while (std::abs(height - y) > 1e-3f) {
                y += std::clamp(height - y, -0.05f, 0.05f);
                platform.PointerToWorld({0, y, 0});
                Frames(1);
            }
        }
        platform.Release();
        Frames(1);
        EXPECT_EQ(List().TargetTopIntPosition, c.target) << c.what;
        ASSERT_TRUE(UntilStill());
        EXPECT_EQ(Shown(), Places(c.target + 1, c.target + 10)) << c.what;
        EXPECT_TRUE(RowsInTheirPlaces()) << c.what;
    }
}

TEST_F(LeaderboardScreen, SwitchingBoardsRebuildsTheRowsAndKeepsTheButtons) {
    ServeBoards(Board(25), Board(12, 2, "Long"));
    Open();
    Press(kDownTen);
    const std::vector<eng::Ref<CrateluneButtonScript>> before = Buttons();
    Press(kSwitch);
    EXPECT_EQ(Buttons(), before);
    ASSERT_EQ(Buttons().size(), 7u);
    for (const auto& button : Buttons()) EXPECT_TRUE(button);
    EXPECT_EQ(dynamic_cast<const LeaderBoardCurrentHiscoreButtonScript&>(*Buttons()[1]).HiscoreShowingString,
              "Marathon");
    EXPECT_EQ(Shown(), Places(1, 10));
    EXPECT_EQ(List()._IndividualLeaderBoardEntryScripts[0]->LeaderBoardTMs[1]->Text, "Long1");
    EXPECT_TRUE(List()._IndividualLeaderBoardEntryScripts[1]->PlayersOwn);
    EXPECT_EQ(RowObjects(), 10u) << "the old rows are gone";
    EXPECT_FALSE(CrateluneBusyScript::Instance().Busy);

    Press(kSwitch);
    EXPECT_EQ(List()._IndividualLeaderBoardEntryScripts[0]->LeaderBoardTMs[1]->Text, "Rival1");
}

TEST_F(LeaderboardScreen, TheBoardSwitchIsIgnoredWhileAScrollRuns) {
    ServeBoards(Board(25), Board(12));
    Open();
    TapAt(kDownTen);
    ASSERT_TRUE(List().Moving);
    TapAt(kSwitch);
    EXPECT_FALSE(CrateluneBusyScript::Instance().Busy) << "the input lock is handed back";
    ASSERT_TRUE(UntilStill());
    EXPECT_EQ(dynamic_cast<const LeaderBoardCurrentHiscoreButtonScript&>(*Buttons()[1]).HiscoreShowingString,
              "Classic");
    EXPECT_EQ(Shown(), Places(11, 20));
    EXPECT_EQ(server.Paths().size(), 1u) << "no second download";
}

TEST_F(LeaderboardScreen, AScrollTurnedBackEndsWithEveryRowInItsPlace) {
    ServeBoards(Board(25, 3));
    Open();
    TapAt(kDownTen);
    Frames(12);
    ASSERT_TRUE(List().Moving);
    EXPECT_TRUE(List().MovingUp);
    TapAt(kUpTen);
    EXPECT_FALSE(List().MovingUp);
    EXPECT_EQ(List().TargetTopIntPosition, 0);
    ASSERT_TRUE(UntilStill());
    EXPECT_EQ(Shown(), Places(1, 10));
    EXPECT_TRUE(RowsInTheirPlaces());
    EXPECT_EQ(RowObjects(), 10u);
    for (const auto& row : List()._IndividualLeaderBoardEntryScripts)
        for (std::size_t part = 0; part < 3; ++part) {
            EXPECT_EQ(row->BlobduleTrans[part]->LocalPosition,
                      (eng::Vec3{IndividualLeaderBoardEntryScript::kPartX[part], 0, 0}));
            EXPECT_EQ(row->LeaderBoardTMs[part]->Colour.a, 1);
        }
}

// By the back button and by the device's back key alike.
TEST_F(LeaderboardScreen, BackGoesToTheMenuThroughTheWipe) {
    ServeBoards(Board(25));
    for (const bool key : {false, true}) {
        Open();
        if (key) {
            platform.PressKey(eng::Key::Back);
            Frames(2);
        } else {
            TapAt(kBack);
        }
        EXPECT_TRUE(TransitionRunning()) << key;
        EXPECT_EQ(eng::SceneManager::ActiveScene(), "LeaderBoard") << key;
        Frames(kWipeFrames);
        EXPECT_EQ(eng::SceneManager::ActiveScene(), "CrateluneMenuScene") << key;
    }
}

TEST_F(LeaderboardScreen, AFailedOrEmptyDownloadShowsTheButtonsOverAnEmptyListWithALine) {
    const struct {
        const char* what;
        int status;
        bool refused;
        const char* notice;
    } cases[] = {
        {"server error", 500, false, LeaderBoardManipulatorScript::kUnreachableText},
        {"refused connection", 200, true, LeaderBoardManipulatorScript::kUnreachableText},
        {"empty board", 200, false, LeaderBoardManipulatorScript::kEmptyText},
    };
    // A board that downloaded before stays with the client, but a failed download shows none of
    // it, nor scrolls into it.
    client->LeaderBoardArray.assign(12, {1, "Stale", 5});
    ServeBoards("");
    for (const auto& c : cases) {
        server.Answer(c.status);
        client->Settings.WebURL =
            c.refused ? "http://127.0.0.1:" + std::to_string(FreeLoopbackPort()) + "/lb/" : server.Url();
        eng::Log::Clear();
        Open();
        EXPECT_TRUE(Shown().empty()) << c.what;
        EXPECT_EQ(Buttons().size(), 7u) << c.what;
        EXPECT_EQ(List().NoticeText, c.notice) << c.what;
        EXPECT_EQ(World().Find(LeaderBoardManipulatorScript::kNoticeObject)->GetComponent<eng::TextLabel>()->Text,
                  c.notice);
        bool logged = false;
        for (const auto& line : eng::Log::Recent()) logged = logged || line == "No Hiscore for you";
        EXPECT_TRUE(logged) << c.what;
        for (const eng::Vec3& button : {kDownOne, kMyPosition}) Press(button);
        EXPECT_TRUE(Shown().empty()) << c.what;
    }
}

TEST_F(LeaderboardScreen, ASlowAnswerKeepsTheScreenWaitingThenTheButtonsCome) {
    ServeBoards(Board(25));
    server.Delay(std::chrono::milliseconds(1500));
    CrateluneMasterScript::Instance->CurrentMenuMode = "Classic";
    eng::SceneManager::LoadScene("LeaderBoard");
    Frames(30);
    ASSERT_TRUE(client->Busy) << "the answer takes longer than these frames";
    EXPECT_TRUE(List().Busy);
    EXPECT_TRUE(Buttons().empty());
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(List().NoticeText.empty());
    ASSERT_TRUE(UntilStill());
    EXPECT_EQ(Shown(), Places(1, 10));
    EXPECT_EQ(Buttons().size(), 7u);
}

TEST_F(LeaderboardScreen, AThousandEntriesScrollToTheEnd) {
    ServeBoards(Board(1000, 1000));
    Open();
    // Taps faster than the list moves add up.
    for (int i = 0; i < 100; ++i) TapAt(kDownTen);
    EXPECT_TRUE(List().Moving);
    EXPECT_EQ(List().TargetTopIntPosition, 990);
    ASSERT_TRUE(UntilStill());
    EXPECT_EQ(Shown(), Places(991, 1000));
    EXPECT_TRUE(List()._IndividualLeaderBoardEntryScripts.back()->PlayersOwn);
    EXPECT_TRUE(RowsInTheirPlaces());
    EXPECT_EQ(RowObjects(), 10u) << "every row that left is gone";
    Press(kMyPosition);
    EXPECT_EQ(Shown(), Places(991, 1000));
}

TEST_F(LeaderboardScreen, ALongNameFitsItsRow) {
    const std::string widest(14, 'W');
    const std::string endless(200, 'M');
    ServeBoards(widest + "|000001|900|0|\n" + endless + "|000002|800|0|\nTab\tBell\a|000003|700|0|\n" + Board(7));
    Open();
    const auto& rows = List()._IndividualLeaderBoardEntryScripts;
    const float room = IndividualLeaderBoardEntryScript::kTextRoom[1];
    for (std::size_t i = 0; i < 3; ++i) {
        const eng::TextLabel& name = *rows[i]->LeaderBoardTMs[1];
        EXPECT_LE(name.WidthOf(name.Text), room) << name.Text;
        EXPECT_GE(name.Size, IndividualLeaderBoardEntryScript::kSmallestText) << name.Text;
    }
    const eng::TextLabel& shrunk = *rows[0]->LeaderBoardTMs[1];
    EXPECT_EQ(shrunk.Text, widest) << "a name the name entry allows is shrunk, never cut";
    EXPECT_LT(shrunk.Size, IndividualLeaderBoardEntryScript::kTextSize);
    const std::string& cut = rows[1]->LeaderBoardTMs[1]->Text;
    EXPECT_TRUE(cut.ends_with(kEllipsis)) << cut;
    EXPECT_TRUE(cut.starts_with("MMMM")) << cut;
    EXPECT_EQ(rows[2]->LeaderBoardTMs[1]->Text, "TabBell") << "controls are dropped";
    EXPECT_EQ(rows[3]->LeaderBoardTMs[1]->Text, "Rival1");
    EXPECT_EQ(rows[3]->LeaderBoardTMs[1]->Size, IndividualLeaderBoardEntryScript::kTextSize);
}

// A headless run reaches the network only when the command line names the service: the
// environment's address alone leaves it offline.
TEST(LeaderboardCommandLine, OnlyTheOptionLetsAHeadlessRunDownloadTheBoard) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("cratelune-lbscreen-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    LoopbackServer server(Board(25));
    const struct {
        bool option;
        std::size_t requests;  // reached the server so far
        const char* expected;
    } cases[] = {
        {false, 0, R"("rows":[],)"},
        {true, 1, R"("rows":[{"position":1,"name":"Rival1","score":99999,"colour":"white"})"},
    };
    for (const auto& c : cases) {
        const std::string command = "printf 'settle\\ndump\\n' | CRATELUNE_LEADERBOARD_URL=" + server.Url() + " " +
                                    CRATELUNE_BINARY + " --headless --data-dir " + folder.string() +
                                    " --scene LeaderBoard" + (c.option ? " --leaderboard-url " + server.Url() : "") +
                                    " --script - 2>&1";
        const auto [status, out] = RunCommand(command);
        EXPECT_EQ(status, 0) << out;
        EXPECT_NE(out.find(c.expected), std::string::npos) << out;
        EXPECT_NE(out.find(R"("client":{"busy":false,)"), std::string::npos) << out;
        EXPECT_EQ(server.Paths().size(), c.requests) << c.option;
    }
    fs::remove_all(folder);
}

}  // namespace
