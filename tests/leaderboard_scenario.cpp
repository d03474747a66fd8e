#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/ScenarioRunner.h"
#include "game/leaderboard/LeaderboardNumberThree.h"
#include "support/GameFixture.h"
#include "support/RunCommand.h"

#ifndef CRATELUNE_BINARY
#define CRATELUNE_BINARY "cratelune"
#endif

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class RecordCommands : public GameFixture {
protected:
    std::string Play(const std::string& script, bool expectOk = true) {
        std::istringstream in(script);
        std::ostringstream out;
        ScenarioRunner runner(engine, platform, out);
        std::string error;
        EXPECT_EQ(runner.Run(in, error), expectOk) << error;
        return out.str();
    }
};

TEST_F(RecordCommands, SaveWritesWhatRecordShowsAndReloadBringsItBack) {
    LeaderboardNumberThree* lb = LeaderboardNumberThree::Instance;
    lb->LBNameString = "Logan00042|123456";
    lb->LBMarathonHiscore = 77;
    const std::string saved = Play("save\nrecord\n");
    EXPECT_TRUE(Has(saved, "\"LBNameString\":\"Logan00042|123456\"")) << saved;
    EXPECT_TRUE(Has(saved, "\"LBMarathonHiscore\":77")) << saved;
    EXPECT_TRUE(Has(saved, "\"MusicToggle\":true")) << saved;

    lb->LBNameString.clear();
    Play("reload\n");
    EXPECT_EQ(lb->LBNameString, "Logan00042|123456");
    Play("record 1\n", false);
}

TEST(DataDirOption, PutsTheSaveFileInTheFolderGiven) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("cratelune-datadir-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string command = std::string("printf 'save\\nrecord\\n' | ") + CRATELUNE_BINARY +
                                " --headless --data-dir " + folder.string() + " --script - 2>&1";
    const auto [status, out] = RunCommand(command);
    EXPECT_EQ(status, 0) << out;
    EXPECT_TRUE(Has(out, "\"HasNameBeenSet\":false")) << out;
    EXPECT_TRUE(fs::exists(folder / "Dorvel.Data"));
    fs::remove_all(folder);
}

}  // namespace
