/*
 * Checks how the service's settings are taken in: one value at a time through Apply, as a whole
 * through Problem, from a file through LoadFile, from the game's own codes through AddGameBoards,
 * and from program arguments through ParseCommandLine. Apply, Problem and LoadFile report by
 * returning text, where an empty string means no objection, so the tests compare with "" or search
 * for a fragment. Rules about one value show up in Apply, while rules that span several boards
 * show up in Problem. Tables that fill a config use a fresh one per row.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "game/leaderboard/LeaderboardSettings.h"
#include "server/CommandLine.h"
#include "server/Config.h"

namespace {

// A well-formed write code has 44 characters from letters, digits, "_" and "-", a read code 24
// lowercase hex digits. A board line with the two swapped is refused, because neither fits the
// other's form.
constexpr const char* kWrite = "Wq7rNx2Jd9LkV_3mHs8Ty4Bc6Zp-Gf5Ru1Ea0Oi2Uw7Q";
constexpr const char* kRead = "a3e9c7b15d2f804e6c9b3a71";

// Gives a test a file path of its own; the process id in the name keeps test programs running side
// by side from overwriting each other's file. No file is made until Write is called.
class ServerConfigFile : public ::testing::Test {
protected:
    ServerConfigFile()
        : path((std::filesystem::temp_directory_path() / ("lb_config_" + std::to_string(getpid()))).string()) {}
    ~ServerConfigFile() override { std::filesystem::remove(path); }
    // Binary mode keeps "\r\n" as given, and truncating drops the text of the previous row. The
    // stream is a temporary, so it is flushed and closed before the caller goes on to LoadFile.
    void Write(const std::string& text) { std::ofstream(path, std::ios::binary | std::ios::trunc) << text; }
    std::string path;
};

// Several rows sit just past a limit: port 65536, 1025 threads, 601 seconds. A board value is a
// name, a write code, a read code and an optional keep word, separated by spaces.
TEST(ServerConfig, SettingsAreCheckedOneByOne) {
    const struct {
        const char* key;
        std::string value;
        bool accepted;
    } cases[] = {
        {"listen", "0.0.0.0:9000", true},
        {"listen", "127.0.0.1:0", true},
        {"listen", "127.0.0.1:65536", false},
        {"listen", "127.0.0.1:-1", false},
        {"listen", "127.0.0.1", false},
        {"listen", ":80", false},
        {"threads", "0", false},
        {"threads", "1025", false},
        {"threads", "8", true},
        {"request_seconds", "0", false},
        {"request_seconds", "601", false},
        {"request_seconds", "30", true},
        {"rate_burst", "0", false},
        {"rate_per_minute", "many", false},
        {"base", "/scores/", true},
        {"base", "lb/", false},
        {"base", "/lb", false},
        {"base", "/a//b/", false},
        {"db", "", false},
        {"board", std::string("Classic ") + kWrite + " " + kRead, true},
        {"board", std::string("Classic ") + kWrite + " " + kRead + " latest", true},
        {"board", std::string("Classic ") + kWrite + " " + kRead + " worst", false},
        {"board", std::string("Classic ") + kRead + " " + kWrite, false},
        {"board", std::string("Clas|sic ") + kWrite + " " + kRead, false},
        {"board", std::string("Classic ") + kWrite, false},
        {"colour", "blue", false},
    };
    for (const auto& c : cases) {
        lb::ServiceConfig config;
        EXPECT_EQ(config.Apply(c.key, c.value).empty(), c.accepted) << c.key << " = " << c.value;
    }
}

TEST(ServerConfig, BoardsMustBeDistinct) {
    lb::ServiceConfig config;
    EXPECT_NE(config.Problem(), "") << "no boards";
    ASSERT_EQ(config.Apply("board", std::string("A ") + kWrite + " " + kRead), "");
    EXPECT_EQ(config.Problem(), "");
    // The same name with other codes: Apply still returns "" because it judges one value, and the
    // clash shows in Problem.
    ASSERT_EQ(config.Apply("board", std::string("A ") + "Hn4Kt8Ys2Wq_Lp6Zm3Vd9Rb1Xc-Fj7Ng5Tu0Ae8Ok3Ib" +
                                        " c8b2d4f6071e9a3c5b7d2e40"),
              "");
    EXPECT_NE(config.Problem().find("two boards"), std::string::npos);
    // Starts over, because the first config already has a problem that could hide the one looked
    // for here.
    lb::ServiceConfig shared;
    ASSERT_EQ(shared.Apply("board", std::string("A ") + kWrite + " " + kRead), "");
    ASSERT_EQ(shared.Apply("board", std::string("B ") + kWrite + " c8b2d4f6071e9a3c5b7d2e40"), "");
    EXPECT_NE(shared.Problem().find("shares a code"), std::string::npos);
}

// Each value breaks one rule of form: too short, 44 characters with a "/", 24 hex digits in upper
// case, and 23 digits. The bad code surfaces in Problem, not in AddGameBoards itself.
TEST(ServerConfig, TheGameBoardsTakeOnlyWellFormedCodesFromTheEnvironment) {
    const struct {
        const char* variable;
        const char* value;
    } cases[] = {
        {"CRATELUNE_LEADERBOARD_CLASSIC_WRITE", "short"},
        {"CRATELUNE_LEADERBOARD_CLASSIC_WRITE", "Wq7rNx2Jd9LkV_3mHs8Ty4Bc6Zp/Gf5Ru1Ea0Oi2Uw7Q"},
        {"CRATELUNE_LEADERBOARD_MARATHON_READ", "C8B2D4F6071E9A3C5B7D2E40"},
        {"CRATELUNE_LEADERBOARD_MARATHON_READ", "c8b2d4f6071e9a3c5b7d2e4"},
    };
    for (const auto& c : cases) {
        setenv(c.variable, c.value, 1);
        lb::ServiceConfig config;
        config.AddGameBoards();
        unsetenv(c.variable);
        EXPECT_NE(config.Problem().find(" code is "), std::string::npos) << c.variable << "=" << c.value;
    }
}

TEST(ServerConfig, TheGameBoardsCarryTheGamesCodesAndAreFlaggedAsPublic) {
    lb::ServiceConfig config;
    config.AddGameBoards();
    // Reads the same environment as AddGameBoards, so the test holds whether or not the codes are
    // overridden there.
    const LeaderboardSettings game = LeaderboardSettings::FromEnvironment();
    ASSERT_EQ(config.boards.size(), 2u);
    EXPECT_EQ(config.boards[0].name, "Classic");
    EXPECT_EQ(config.boards[0].writeCode, game.PrivateCodeCLASSIC);
    EXPECT_EQ(config.boards[0].readCode, game.PublicCodeCLASSIC);
    EXPECT_EQ(config.boards[1].name, "Marathon");
    EXPECT_EQ(config.boards[1].writeCode, game.PrivateCodeMARATHON);
    EXPECT_EQ(config.boards[1].readCode, game.PublicCodeMARATHON);
    EXPECT_EQ(config.gameBoardsWithBuiltInCodes, game.PrivateCodeCLASSIC == LeaderboardSettings{}.PrivateCodeCLASSIC);
    EXPECT_EQ(config.Problem(), "");
}

TEST_F(ServerConfigFile, ReadsKeyValueLinesAndComments) {
    // Mixes a comment, a blank line, a CRLF ending, outer spaces and an "=" without spaces. None
    // of it may reach the stored values: db must come out without its trailing spaces.
    Write(std::string("# the service\n\nlisten = 0.0.0.0:9090\r\n  db = /srv/lb.sqlite  \nboard = Classic ") + kWrite +
          " " + kRead + " latest\nrate_burst=5\n");
    lb::ServiceConfig config;
    ASSERT_EQ(config.LoadFile(path), "");
    EXPECT_EQ(config.host, "0.0.0.0");
    EXPECT_EQ(config.port, 9090);
    EXPECT_EQ(config.db, "/srv/lb.sqlite");
    EXPECT_EQ(config.rateBurst, 5u);
    ASSERT_EQ(config.boards.size(), 1u);
    EXPECT_EQ(config.boards[0].keep, lb::KeepPolicy::Latest);
}

// Line numbers in the messages count comment lines too, hence ":2:" after "# fine". The 2000 "#"
// show that the length limit also holds for comments, and the 71680 newlines make only empty
// lines, so nothing but the size limit can refuse them.
TEST_F(ServerConfigFile, RefusesWhatItCannotTake) {
    const struct {
        std::string text;
        std::string problem;
    } cases[] = {
        {"threads = 9999\n", ":1: threads must be from 1 to 1024"},
        {"# fine\nno equals sign\n", ":2: expected key = value"},
        {std::string(2000, '#') + "\n", ":1: line is longer than 1024 characters"},
        {std::string(70 * 1024, '\n'), "larger than 64 KiB"},
    };
    for (const auto& c : cases) {
        Write(c.text);
        lb::ServiceConfig config;
        const std::string problem = config.LoadFile(path);
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
    lb::ServiceConfig config;
    EXPECT_NE(config.LoadFile(path + ".missing").find("cannot open"), std::string::npos);
    EXPECT_NE(config.LoadFile(std::filesystem::temp_directory_path().string()).find("not a regular file"),
              std::string::npos);
}

TEST(ServerCommandLine, OptionsThenACommand) {
    const struct {
        std::vector<const char*> args;
        std::vector<std::string> command;
        std::string error;
    } cases[] = {
        {{"lb"}, {"serve"}, ""},
        {{"lb", "--game-boards", "--listen", "127.0.0.1:0", "serve"}, {"serve"}, ""},
        {{"lb", "--rate-burst", "3", "boards"}, {"boards"}, ""},
        {{"lb", "remove", "Classic", "Ann|1"}, {"remove", "Classic", "Ann|1"}, ""},
        {{"lb", "reset", "Classic"}, {"reset", "Classic"}, ""},
        {{"lb", "remove", "Classic"}, {"remove", "Classic"}, "remove takes 2 argument(s)"},
        {{"lb", "reset"}, {"reset"}, "reset takes 1 argument(s)"},
        {{"lb", "launch"}, {"launch"}, "unknown command \"launch\""},
        {{"lb", "--listen", "127.0.0.1:99999"}, {}, "--listen: listen must be HOST:PORT"},
        {{"lb", "--db"}, {}, "--db needs a value"},
        {{"lb", "--colour", "blue"}, {}, "--colour: unknown setting"},
    };
    for (const auto& c : cases) {
        // The array has no closing null pointer, so the parser has to go by the count. The first
        // argument is the program name; with nothing after it the command becomes "serve".
        const auto line = lb::ParseCommandLine(static_cast<int>(c.args.size()), c.args.data());
        EXPECT_EQ(line.error.substr(0, c.error.size()), c.error) << line.error;
        // A row that expects an error and lists no command, such as a bare --db, leaves the
        // command unchecked. Row "remove" with one argument has both, so both are compared.
        if (c.error.empty() || !c.command.empty()) {
            EXPECT_EQ(line.command, c.command) << c.args.back();
        }
    }
}

}  // namespace
