#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <memory>
#include <mutex>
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

namespace {

constexpr std::string_view kBoard = "Ann|000001|900|0|\nMe|654321|420|0|\n";

// A tiny HTTP service on 127.0.0.1 for the real client: it records each request's path and
// answers with the status it is told to, holds the connection open without a word, or sends a
// body that never ends.
class LoopbackServer {
public:
    explicit LoopbackServer(std::string body = {}) : body_(std::move(body)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener_, 8) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            ADD_FAILURE() << "no loopback port";
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        stop_ = true;
        thread_.join();
        for (int held : held_) close(held);
        close(listener_);
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/lb/"; }
    // The board comes with a 2xx status, a short text with any other.
    void Answer(int status) {
        status_ = status;
        reply_ = Reply::Status;
    }
    void Hold() { reply_ = Reply::Silence; }
    // An endless body, with or without a length header that promises more than any limit.
    void Stream(bool declareLength) { reply_ = declareLength ? Reply::EndlessDeclared : Reply::Endless; }
    std::vector<std::string> Paths() {
        std::lock_guard lock(mutex_);
        return paths_;
    }

private:
    enum class Reply { Status, Silence, Endless, EndlessDeclared };

    void Serve() {
        while (!stop_) {
            pollfd waiting{listener_, POLLIN, 0};
            if (poll(&waiting, 1, 20) <= 0) continue;
            const int connection = accept(listener_, nullptr, nullptr);
            if (connection >= 0) Handle(connection);
        }
    }
    void Handle(int connection) {
        std::string request;
        char chunk[1024];
        // A bounded read: the client sends its few header lines at once.
        for (int tries = 0; request.find("\r\n\r\n") == std::string::npos && tries < 100; ++tries) {
            pollfd readable{connection, POLLIN, 0};
            if (poll(&readable, 1, 20) <= 0) continue;
            const ssize_t got = recv(connection, chunk, sizeof chunk, 0);
            if (got <= 0) break;
            request.append(chunk, static_cast<std::size_t>(got));
        }
        {
            std::lock_guard lock(mutex_);
            const auto start = request.find(' ') + 1;
            paths_.push_back(request.substr(start, request.find(' ', start) - start));
        }
        switch (reply_.load()) {
            case Reply::Silence:
                held_.push_back(connection);
                return;
            case Reply::Status:
                AnswerWithStatus(connection);
                break;
            case Reply::Endless:
            case Reply::EndlessDeclared:
                SendEndlessly(connection);
                break;
        }
        close(connection);
    }
    void AnswerWithStatus(int connection) {
        const int status = status_;
        const std::string body = status == 204 ? "" : status / 100 == 2 ? body_ : "not the board";
        const std::string location = status / 100 == 3 ? "Location: " + Url() + "elsewhere\r\n" : "";
        const std::string answer = "HTTP/1.1 " + std::to_string(status) + " Status\r\n" + location +
                                   "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
                                   body;
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
    }
    // Until the client hangs up (or the server stops).
    void SendEndlessly(int connection) {
        const std::string head = reply_ == Reply::EndlessDeclared ? "Content-Length: 1099511627776\r\n" : "";
        const std::string answer = "HTTP/1.1 200 OK\r\n" + head + "Connection: close\r\n\r\n";
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        const std::string line(1024, 'x');
        while (!stop_) {
            pollfd writable{connection, POLLOUT, 0};
            if (poll(&writable, 1, 20) <= 0) continue;
            if (send(connection, line.data(), line.size(), MSG_NOSIGNAL | MSG_DONTWAIT) < 0 && errno != EAGAIN) return;
        }
    }

    std::string body_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_ = false;
    std::atomic<Reply> reply_ = Reply::Status;
    std::atomic<int> status_ = 200;
    std::mutex mutex_;
    std::vector<std::string> paths_;
    std::vector<int> held_;  // silent connections, closed with the server
    std::thread thread_;
};

// A loopback port with nobody listening: connecting to it is refused.
int RefusingPort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    bind(s, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &size);
    close(s);
    return ntohs(address.sin_port);
}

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

    // Frames until no request is in flight; bounded by wall time, since the answer comes from a socket.
    bool FramesUntilIdle() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        do {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        } while (lb->Busy && std::chrono::steady_clock::now() < giveUp);
        return !lb->Busy;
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
    lb->Settings.WebURL = "http://127.0.0.1:" + std::to_string(RefusingPort()) + "/lb/";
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
