#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Command line of the game.
struct Options {
    bool headless = false;
    bool help = false;
    long frames = 600;
    std::uint64_t seed = 1;
    bool seedGiven = false;
    std::string mode = "Classic";
    std::string scene = "MainGame";
    std::string assets;  // empty: next to the program
    std::string script;  // scenario to play headless; "-" reads standard input
    long simulate = 0;    // watch games to play headless to their end
    std::string dataDir;  // save folder; empty: the platform's (or $CRATELUNE_DATA_DIR)
    int width = 540;
    int height = 960;
};

// Fills `out` or returns the message that explains what is wrong with the arguments. --data-dir
// also sets $CRATELUNE_DATA_DIR, the save folder override, for the rest of the run.
std::optional<std::string> ParseOptions(const std::vector<std::string>& args, Options& out);
const char* UsageText();
