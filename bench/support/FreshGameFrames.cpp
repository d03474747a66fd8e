#include "support/FreshGameFrames.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/Game.h"
#include "app/Options.h"
#include "app/SimulateRun.h"
#include "engine/Engine.h"
#include "engine/core/Lifetime.h"
#include "engine/core/World.h"
#include "game/progression/SkillScalerScript.h"
#include "platform/headless/HeadlessPlatform.h"

#ifndef CRATELUNE_TEST_ASSETS
#define CRATELUNE_TEST_ASSETS ""
#endif

extern char** environ;

std::vector<double> FrameTimesOfAFreshGame() {
    using Clock = std::chrono::steady_clock;
    eng::HeadlessPlatform platform;
    eng::Engine engine(platform, CRATELUNE_TEST_ASSETS);
    Options options;
    options.headless = true;
    options.mode = "ClassicAIMode";
    options.seed = SimulatedGameSeed(7, 0);
    options.scene = "MainGame";
    StartGame(engine, options);
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(kSimulatedGameFrameCap));
    eng::Ref<SkillScalerScript> scaler;
    bool inMotion = false;
    for (long frame = 0; frame < kSimulatedGameFrameCap && !engine.QuitRequested(); ++frame) {
        const auto start = Clock::now();
        engine.RunFrame();
        const double took = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        if (inMotion) times.push_back(took);
        if (!scaler) scaler = engine.GetWorld().FindComponent<SkillScalerScript>();
        if (!scaler && inMotion) break;  // the game handed over to the menu
        inMotion = inMotion || (scaler && scaler->GameInMotion);
    }
    return times;
}

int PrintFrameTimesOfAFreshGame() {
    for (const double t : FrameTimesOfAFreshGame()) std::printf("%.3f\n", t);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

std::vector<double> FrameTimesFromAFreshProcess(const std::string& program) {
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string argument = kFrameTimesArgument;
    char* argv[] = {const_cast<char*>(program.c_str()), argument.data(), nullptr};
    pid_t child = 0;
    const bool spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::vector<double> times;
    if (spawned) {
        if (FILE* in = fdopen(out[0], "r")) {
            double t = 0;
            while (std::fscanf(in, "%lf", &t) == 1) times.push_back(t);
            std::fclose(in);
        } else {
            close(out[0]);
        }
        int status = 0;
        if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) times.clear();
    } else {
        close(out[0]);
    }
    return times;
}
