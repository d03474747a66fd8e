#include "app/HeadlessRun.h"

#include <chrono>
#include <cstdio>

#include "app/Game.h"
#include "app/Json.h"
#include "engine/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/setup/Master.h"
#include "platform/headless/HeadlessPlatform.h"

int RunHeadless(const Options& options, const std::string& assets) {
    const auto start = std::chrono::steady_clock::now();
    eng::HeadlessPlatform platform;
    eng::Engine engine(platform, assets);
    if (!StartGame(engine, options)) return 2;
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
