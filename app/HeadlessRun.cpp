#include "app/HeadlessRun.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/Game.h"
#include "app/Json.h"
#include "app/ScenarioRunner.h"
#include "app/SimulateRun.h"
#include "engine/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/setup/Master.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {
int PlayScript(eng::Engine& engine, eng::HeadlessPlatform& platform, const std::string& path) {
    std::ifstream file;
    if (path != "-") {
        file.open(path);
        if (!file) {
            std::fprintf(stderr, "cratelune: cannot read the script \"%s\"\n", path.c_str());
            return 2;
        }
    }
    engine.RunFrame();  // the first scene loads at the end of the first frame
    ScenarioRunner runner(engine, platform, std::cout);
    std::string error;
    if (runner.Run(path == "-" ? std::cin : file, error)) return 0;
    std::cout.flush();
    std::fprintf(stderr, "cratelune: script %s\n", error.c_str());
    return 1;
}
}  // namespace

int RunHeadless(const Options& options, const std::string& assets) {
    if (options.simulate > 0) return RunSimulation(options, assets);
    const auto start = std::chrono::steady_clock::now();
    eng::HeadlessPlatform platform;
    eng::Engine engine(platform, assets);
    if (!StartGame(engine, options)) return 2;
    if (!options.script.empty()) return PlayScript(engine, platform, options.script);
    for (long i = 0; i < options.frames && !engine.QuitRequested(); ++i) engine.RunFrame();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    Json out;
    out.Number("frames", static_cast<double>(eng::Time::FrameCount()));
    out.Number("simulated_seconds", eng::Time::Now());
    out.Number("wall_seconds", wall);
    out.String("scene", eng::SceneManager::ActiveScene());
    out.String("mode", Master::Instance ? Master::Instance->ModeSetForGame : "");
    out.Number("seed", static_cast<double>(options.seed));
    std::printf("%s\n", out.Close().c_str());
    return 0;
}
