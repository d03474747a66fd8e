#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {
class Engine;
class HeadlessPlatform;
class ScriptedAdService;
}  // namespace eng

// Plays a script of one command a line against a headless game, for tests and for anyone checking
// the game from outside. Blank lines and lines starting with '#' are skipped. See docs/scenario.md.
class ScenarioRunner {
public:
    // A script comes from outside: its lines and their number are bounded.
    static constexpr std::size_t kLongestLine = 4096;  // bytes, without the line end
    static constexpr int kMostLines = 1000000;
    // While a leaderboard request is in flight, settle gives each frame this much wall time, so
    // its default budget of frames waits about 7 s for an answer.
    static constexpr std::chrono::milliseconds kNetworkWaitPerFrame{2};

    // Advertisements are scripted while the runner lives: ready, and on until answered.
    ScenarioRunner(eng::Engine& engine, eng::HeadlessPlatform& platform, std::ostream& out);
    ~ScenarioRunner();

    // Runs the whole script; false (with `error` naming the line) at the first bad line, a line too
    // long, one line too many or a read error.
    bool Run(std::istream& script, std::string& error);
    // One command, already split into words; false with a message when it is malformed.
    bool Execute(const std::vector<std::string>& words, std::string& error);

    // Takes the picture of a `shot NAME` line; without one (headless) a shot only checks its name.
    using ShotTaker = std::function<bool(const std::string& name, std::string& error)>;
    void SetShotTaker(ShotTaker taker) { shot_ = std::move(taker); }
    static constexpr std::size_t kLongestShotName = 64;

    // For the command sets of each subsystem (ScenarioPieces.cpp, ...).
    using Handler = std::function<bool(const std::vector<std::string>&, std::string&)>;
    void Add(const std::string& name, Handler handler);
    bool Frames(long n);
    void Tap(float x, float y);
    eng::HeadlessPlatform& Platform() { return platform_; }
    eng::ScriptedAdService& Ads() { return *ads_; }

private:
    bool Settle(long maxFrames);

    eng::Engine& engine_;
    eng::HeadlessPlatform& platform_;
    std::ostream& out_;
    std::unordered_map<std::string, Handler> commands_;
    std::shared_ptr<eng::ScriptedAdService> ads_;
    ShotTaker shot_;
};
