#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/RendererPreference.h"

// Command line of the game.
struct Options {
    bool headless = false;
    bool help = false;
    long frames = 600;
    std::uint64_t seed = 1;
    bool seedGiven = false;
    std::string mode = "Classic";
    bool modeGiven = false;
    std::string scene;    // empty: FirstScene chooses
    std::string assets;   // empty: next to the program
    std::string script;   // scenario to play headless; "-" reads standard input
    std::string tour;     // scenario to play in a window, writing a picture at each shot
    std::string shots;    // folder the tour's pictures go in
    long simulate = 0;    // watch games to play headless to their end
    std::string dataDir;  // save folder; empty: the platform's (or $CRATELUNE_DATA_DIR)
    // The leaderboard service's address; it also lets headless runs reach the network.
    std::string leaderboardUrl;
    int width = 540;
    int height = 960;
    eng::RendererPreference renderer = eng::RendererPreference::Auto;
};

// Fills `out` or returns the message that explains what is wrong with the arguments. --data-dir
// also sets $CRATELUNE_DATA_DIR, the save folder override, for the rest of the run.
std::optional<std::string> ParseOptions(const std::vector<std::string>& args, Options& out);
const char* UsageText();
// What is wrong with the folders the options name: --assets must be one, and --data-dir one or
// nothing yet (the first save makes it). Nothing when both will do.
std::optional<std::string> FolderProblem(const Options& options);
// The scene to open: --scene; without it "MainGame" for a mode, a script or a simulation (they
// test and measure games), otherwise the opening scene a player starts with.
std::string FirstScene(const Options& options);

// The largest window --size takes, each way; a display of 8K is 7680 pixels wide.
inline constexpr int kLargestWindowSide = 8192;
// The longest --leaderboard-url taken.
inline constexpr std::size_t kLongestLeaderboardUrl = 512;
// Why `url` is no leaderboard address (http:// or https://, a host, a path ending in "/", at most
// kLongestLeaderboardUrl printable ASCII characters), or nothing when it is one.
std::optional<std::string> LeaderboardUrlProblem(const std::string& url);
