/*
 * Runs the cratelune binary as a separate process and judges it by its exit status and printed
 * text alone. Cratelune() joins both output streams into one string; the test that sets an
 * environment variable calls RunCommand itself. Status 0 means the run went through, 2 that its
 * arguments were refused, and 1 that a script failed while being read.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/RunCommand.h"

#ifndef CRATELUNE_BINARY
#define CRATELUNE_BINARY "cratelune"
#endif

namespace {

using Outcome = CommandOutcome;

Outcome Cratelune(const std::string& args) { return RunCommand(std::string(CRATELUNE_BINARY) + " " + args + " 2>&1"); }

TEST(HeadlessRun, PrintsOneLineOfJsonAboutTheRun) {
    const Outcome r = Cratelune("--headless --frames 90 --seed 5 --mode Marathon");
    ASSERT_EQ(r.status, 0) << r.out;
    // The first line break must be the last character, so a stray warning, which the joined
    // streams would carry, fails here too. The 90 frames make 1.5 simulated seconds, at 60 a
    // second.
    EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << r.out;
    for (const char* field : {"\"frames\":90", "\"simulated_seconds\":1.5", "\"scene\":\"MainGame\"",
                              "\"mode\":\"Marathon\"", "\"wall_seconds\":", "\"seed\":5"})
        EXPECT_NE(r.out.find(field), std::string::npos) << field << " in " << r.out;
}

TEST(HeadlessRun, BadArgumentsExplainAndFail) {
    for (const char* args :
         {"--headless --frames", "--headless --mode Classical", "--headless --scene Nowhere", "--headless --bogus",
          "--headless --size 8193x960", "--headless --size 540x100000", "--headless --assets /nonexistent/assets",
          "--headless --assets /dev/null", "--headless --data-dir /dev/null"}) {
        const Outcome r = Cratelune(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.out.find("cratelune: "), std::string::npos) << r.out;
    }
}

TEST(HeadlessRun, ALeaderboardAddressFromTheEnvironmentIsHeldToTheOptionsRule) {
    // One address lacks the closing slash, one has another scheme and one holds a space, hence the
    // shell quotes. Each is named in a message, yet the run ends with 0, unlike a bad option.
    for (const char* url : {"http://127.0.0.1:8080/lb", "ftp://127.0.0.1/lb/", "http://127.0.0.1/l b/"}) {
        const Outcome r = RunCommand(std::string("CRATELUNE_LEADERBOARD_URL='") + url + "' " + CRATELUNE_BINARY +
                                     " --headless --frames 1 2>&1");
        EXPECT_EQ(r.status, 0) << url;
        EXPECT_NE(r.out.find("cratelune: $CRATELUNE_LEADERBOARD_URL "), std::string::npos) << url << " gave " << r.out;
    }
    const Outcome fine = RunCommand(std::string("CRATELUNE_LEADERBOARD_URL=http://127.0.0.1:8080/lb/ ") +
                                    CRATELUNE_BINARY + " --headless --frames 1 2>&1");
    EXPECT_EQ(fine.out.find("CRATELUNE_LEADERBOARD_URL"), std::string::npos) << fine.out;
}

// A device or a folder is no script; standard input may be anything, and then its line length
// and its read errors stop the script.
TEST(HeadlessRun, ScriptsAreRegularFilesOrStandardInput) {
    struct Case {
        const char* args;
        int status;
        const char* message;
    };
    // /dev/zero never sends a line break, so only the length limit ends its first line. The shell
    // can open a folder as standard input, but reading from it fails.
    const Case cases[] = {
        {"--script /dev/zero", 2, "cratelune: cannot read the script \"/dev/zero\": it is not a regular file"},
        {"--script /", 2, "cratelune: cannot read the script \"/\": it is not a regular file"},
        {"--script - < /dev/zero", 1, "cratelune: script line 1: longer than 4096 bytes"},
        {"--script - < /", 1, "cratelune: script standard input could not be read"},
    };
    for (const Case& c : cases) {
        const Outcome r = Cratelune(std::string("--headless ") + c.args);
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << c.args << " gave " << r.out;
    }
}

}  // namespace
