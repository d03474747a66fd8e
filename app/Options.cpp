#include "app/Options.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>

#include "game/common/Modes.h"
#include "game/scenes/OpeningScene.h"

namespace {
template <class T>
bool ParseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}
}  // namespace

std::optional<std::string> LeaderboardUrlProblem(const std::string& url) {
    if (url.size() > kLongestLeaderboardUrl)
        return "is longer than " + std::to_string(kLongestLeaderboardUrl) + " characters";
    for (const char c : url)
        if (c <= ' ' || c > '~') return std::string("may hold only printable ASCII, without spaces");
    const std::size_t scheme = url.starts_with("http://") ? 7 : url.starts_with("https://") ? 8 : 0;
    if (scheme == 0) return std::string("must start with http:// or https://");
    const std::size_t slash = url.find('/', scheme);
    if (slash == std::string::npos || slash == scheme) return std::string("needs a host and a path");
    if (!url.ends_with('/')) return std::string("must end with /");
    return std::nullopt;
}

const char* UsageText() {
    return "usage: cratelune [--headless] [--frames N] [--seed S] [--mode MODE] [--scene NAME]\n"
           "                 [--assets DIR] [--size WIDTHxHEIGHT] [--script FILE] [--data-dir DIR]\n"
           "                 [--tour FILE --shots DIR]\n"
           "                 [--simulate N] [--leaderboard-url URL] [--renderer KIND]\n"
           "  --headless   run without a window at a fixed 1/60 s step and print one line of JSON\n"
           "  --frames N   frames to run headless (default 600)\n"
           "  --seed S     seed of the game's random generator\n"
           "  --mode MODE  Classic, Marathon, Practice, ClassicAIMode, MarathonAIMode, Tutorial00, Tutorial01\n"
           "  --scene NAME scene to open (default: the opening scene; MainGame with --mode,\n"
           "               --script or --simulate)\n"
           "  --assets DIR generated asset folder (default: beside the program)\n"
           "  --size WxH   window size in pixels (default 540x960, each from 64 to 8192)\n"
           "  --script F   with --headless: play the scenario script F (- for standard input)\n"
           "  --data-dir D folder of the save file (default: the per-user data folder)\n"
           "  --tour F     play the scenario script F in a window; each \"shot NAME\" line writes\n"
           "               NAME.png into the --shots folder\n"
           "  --shots DIR  existing folder for the tour's pictures\n"
           "  --simulate N with --headless and a watch mode: play N whole games, one JSON line each\n"
           "  --leaderboard-url URL\n"
           "               address of the leaderboard service (http:// or https://, ending in /);\n"
           "               with --headless it also lets the run reach the network\n"
           "  --renderer K what draws the window: gpu, software, or auto (default: software\n"
           "               where the display has no GPU to give, as under Xvfb; gpu elsewhere)\n";
}

std::optional<std::string> ParseOptions(const std::vector<std::string>& args, Options& out) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const auto value = [&](std::string& v) -> bool {
            if (i + 1 >= args.size()) return false;
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--frames") {
            if (!value(v) || !ParseNumber(v, out.frames) || out.frames < 0)
                return "--frames needs a whole number of frames, 0 or more";
        } else if (a == "--seed") {
            if (!value(v) || !ParseNumber(v, out.seed)) return "--seed needs a whole number from 0 to 2^64-1";
            out.seedGiven = true;
        } else if (a == "--mode") {
            if (!value(v) || !Modes::IsKnown(v))
                return "--mode needs one of: Classic, Marathon, Practice, ClassicAIMode, "
                       "MarathonAIMode, Tutorial00, Tutorial01";
            out.mode = v;
            out.modeGiven = true;
        } else if (a == "--scene") {
            if (!value(v) || v.empty()) return "--scene needs a scene name";
            out.scene = v;
        } else if (a == "--assets") {
            if (!value(v) || v.empty()) return "--assets needs a folder";
            out.assets = v;
        } else if (a == "--script") {
            if (!value(v) || v.empty()) return "--script needs a file, or - for standard input";
            out.script = v;
        } else if (a == "--tour") {
            if (!value(v) || v.empty()) return "--tour needs a scenario file";
            out.tour = v;
        } else if (a == "--shots") {
            if (!value(v) || v.empty()) return "--shots needs a folder";
            out.shots = v;
        } else if (a == "--simulate") {
            if (!value(v) || !ParseNumber(v, out.simulate) || out.simulate < 1)
                return "--simulate needs a whole number of games, 1 or more";
        } else if (a == "--data-dir") {
            if (!value(v) || v.empty()) return "--data-dir needs a folder";
            out.dataDir = v;
        } else if (a == "--leaderboard-url") {
            if (!value(v)) return "--leaderboard-url needs an address";
            if (const auto problem = LeaderboardUrlProblem(v)) return "--leaderboard-url " + *problem;
            out.leaderboardUrl = v;
        } else if (a == "--renderer") {
            const auto renderer = value(v) ? eng::ParseRendererPreference(v) : std::nullopt;
            if (!renderer) return "--renderer needs one of: auto, gpu, software";
            out.renderer = *renderer;
        } else if (a == "--size") {
            const auto x = value(v) ? v.find('x') : std::string::npos;
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), out.width) ||
                !ParseNumber(v.substr(x + 1), out.height) || out.width < 64 || out.height < 64 ||
                out.width > kLargestWindowSide || out.height > kLargestWindowSide)
                return "--size needs WIDTHxHEIGHT in pixels, each from 64 to " + std::to_string(kLargestWindowSide);
        } else {
            return "unknown argument \"" + a + "\"";
        }
    }
    if (!out.script.empty() && !out.headless) return "--script needs --headless";
    if (!out.tour.empty() && (out.headless || !out.script.empty()))
        return "--tour plays in a window, without --headless or --script";
    if (out.tour.empty() != out.shots.empty()) return "--tour and --shots go together";
    if (out.simulate > 0 && !out.headless) return "--simulate needs --headless";
    if (out.simulate > 0 && out.mode != Modes::ClassicAIMode && out.mode != Modes::MarathonAIMode)
        return "--simulate needs --mode ClassicAIMode or MarathonAIMode";
    if (!out.dataDir.empty()) setenv("CRATELUNE_DATA_DIR", out.dataDir.c_str(), 1);
    return std::nullopt;
}

std::optional<std::string> FolderProblem(const Options& options) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!options.assets.empty() && !fs::is_directory(options.assets, error))
        return "--assets \"" + options.assets + "\" is no folder";
    if (!options.dataDir.empty() && fs::exists(options.dataDir, error) && !fs::is_directory(options.dataDir, error))
        return "--data-dir \"" + options.dataDir + "\" is no folder";
    return std::nullopt;
}

std::string FirstScene(const Options& options) {
    if (!options.scene.empty()) return options.scene;
    if (options.modeGiven || !options.script.empty() || !options.tour.empty() || options.simulate > 0)
        return "MainGame";
    return kOpeningSceneName;
}
