#include "app/HeadlessRun.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/Game.h"
#include "app/ScenarioRunner.h"
#include "app/SimulateRun.h"
#include "engine/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/services/HttpClient.h"
#include "game/setup/Master.h"
#include "game/setup/ResumeKeeperScript.h"
#ifdef CRATELUNE_HAS_CURL
#include "platform/curl/CurlHttpClient.h"
#endif
#include "platform/headless/HeadlessPlatform.h"

// A script is standard input ("-") or a regular file: a device or a folder is no script.
bool OpenScript(const std::string& path, std::ifstream& file) {
    if (path == "-") return true;
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_type type = fs::status(path, error).type();
    const char* why = type == fs::file_type::not_found ? "there is no such file"
                      : type != fs::file_type::regular ? "it is not a regular file (- reads standard input)"
                                                       : nullptr;
    if (!why) {
        file.open(path);
        if (file) return true;
        why = "it cannot be opened";
    }
    std::fprintf(stderr, "cratelune: cannot read the script \"%s\": %s\n", path.c_str(), why);
    return false;
}

namespace {

int PlayScript(eng::Engine& engine, eng::HeadlessPlatform& platform, std::istream& script) {
    engine.RunFrame();  // the first scene loads at the end of the first frame
    ScenarioRunner runner(engine, platform, std::cout);
    std::string error;
    bool ok = runner.Run(script, error);
    // The end of the script closes the app, and the game on show is kept as it would be then.
    ResumeKeeperScript::KeepShowingGame();
    // Standard input reads through C stdio, which keeps its read errors to itself.
    if (ok && &script == &std::cin && std::ferror(stdin)) {
        ok = false;
        error = "standard input could not be read";
    }
    if (ok) return 0;
    std::cout.flush();
    std::fprintf(stderr, "cratelune: script %s\n", error.c_str());
    return 1;
}
}  // namespace

int RunHeadless(const Options& options, const std::string& assets) {
    // Offline unless the command line names a service: the environment's address alone does not
    // open the network, so a stray variable cannot make tests or soak runs talk to a server.
    if (!options.leaderboardUrl.empty()) {
#ifdef CRATELUNE_HAS_CURL
        eng::Http::Use(std::make_shared<eng::CurlHttpClient>());
#else
        std::fprintf(stderr, "cratelune: this build has no network client for --leaderboard-url\n");
        return 2;
#endif
    }
    if (options.simulate > 0) return RunSimulation(options, assets);
    const auto start = std::chrono::steady_clock::now();
    std::ifstream script;
    if (!options.script.empty() && !OpenScript(options.script, script)) return 2;
    eng::HeadlessPlatform platform;
    eng::Engine engine(platform, assets);
    if (!StartGame(engine, options)) return 2;
    if (!options.script.empty()) return PlayScript(engine, platform, options.script == "-" ? std::cin : script);
    for (long i = 0; i < options.frames && !engine.QuitRequested(); ++i) engine.RunFrame();
    ResumeKeeperScript::KeepShowingGame();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    eng::Json out;
    out.Number("frames", static_cast<double>(eng::Time::FrameCount()));
    out.Number("simulated_seconds", eng::Time::Now());
    out.Number("wall_seconds", wall);
    out.String("scene", eng::SceneManager::ActiveScene());
    out.String("mode", Master::Instance ? Master::Instance->ModeSetForGame : "");
    out.Number("seed", static_cast<double>(options.seed));
    std::printf("%s\n", out.Close().c_str());
    return 0;
}
