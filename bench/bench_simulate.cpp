#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/Game.h"
#include "app/Options.h"
#include "app/SimulateRun.h"
#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Lifetime.h"
#include "game/common/AssetPreload.h"
#include "game/progression/SkillScalerScript.h"
#include "platform/headless/HeadlessPlatform.h"

#ifndef CRATELUNE_TEST_ASSETS
#define CRATELUNE_TEST_ASSETS ""
#endif

namespace {

using Clock = std::chrono::steady_clock;

Options WatchOptions() {
    Options options;
    options.headless = true;
    options.mode = "ClassicAIMode";
    return options;
}

}  // namespace

// A whole watch game per iteration on one simulating engine, as --simulate plays them.
static void BM_WatchGameSimulated(benchmark::State& state) {
    eng::HeadlessPlatform platform;
    eng::Engine engine(platform, CRATELUNE_TEST_ASSETS);
    const Options options = WatchOptions();
    double simulated = 0, wall = 0;
    long index = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const SimulatedGame game = SimulateGame(engine, options, SimulatedGameSeed(7, index++));
        wall += std::chrono::duration<double>(Clock::now() - start).count();
        simulated += game.simulatedSeconds;
        benchmark::DoNotOptimize(game.score);
    }
    state.counters["simulated_per_wall"] = wall > 0 ? simulated / wall : 0;
}
BENCHMARK(BM_WatchGameSimulated)->Unit(benchmark::kMillisecond);

// The longest frame of a game played from a fresh engine and asset store, drawn headless, from the
// frame it is set in motion to its end: every first use of a picture, sound and template in play.
static void BM_WorstFrameOfAFreshGame(benchmark::State& state) {
    double worst = 0;
    for (auto _ : state) {
        eng::HeadlessPlatform platform;
        eng::Engine engine(platform, CRATELUNE_TEST_ASSETS);
        Options options = WatchOptions();
        options.seed = SimulatedGameSeed(7, 0);
        options.scene = "MainGame";
        StartGame(engine, options);
        double thisGame = 0;
        long frames = 0;
        eng::Ref<SkillScalerScript> scaler;
        bool inMotion = false;
        for (long frame = 0; frame < kSimulatedGameFrameCap && !engine.QuitRequested(); ++frame) {
            const auto start = Clock::now();
            engine.RunFrame();
            const double took = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
            if (inMotion) {
                thisGame = std::max(thisGame, took);
                ++frames;
            }
            if (!scaler) scaler = engine.GetWorld().FindComponent<SkillScalerScript>();
            if (!scaler && inMotion) break;  // the game handed over to the menu
            inMotion = inMotion || (scaler && scaler->GameInMotion);
        }
        worst = thisGame;
        state.counters["frames"] = static_cast<double>(frames);
    }
    state.counters["worst_frame_us"] = worst;
}
BENCHMARK(BM_WorstFrameOfAFreshGame)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// Reading every picture's size and slicing and every sound from disk, as a fresh store does.
static void BM_ReadEveryAsset(benchmark::State& state) {
    for (auto _ : state) {
        eng::AssetStore store(CRATELUNE_TEST_ASSETS);
        ReadEveryAssetAhead(store);
        benchmark::DoNotOptimize(store.ImageCount());
    }
}
BENCHMARK(BM_ReadEveryAsset)->Unit(benchmark::kMillisecond);
