#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/Options.h"
#include "app/SimulateRun.h"
#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "game/common/AssetPreload.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/FreshGameFrames.h"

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

// The longest frame of a watch game in a fresh process, from the frame it is set in motion to
// its end: every first use of a picture, sound and template in play. The same game is played in
// several processes and each frame counts at its fastest, so that the machine pre-empting a
// process is not taken for the game's work (worst_raw_us is the longest as measured). The last
// frame, which builds the menu, is reported on its own.
static void BM_WorstFrameOfAFreshGame(benchmark::State& state) {
    constexpr int kGames = 5;
    std::vector<double> fastest;
    double worstRaw = 0;
    for (auto _ : state) {
        for (int game = 0; game < kGames; ++game) {
            const std::vector<double> times = FrameTimesFromAFreshProcess("/proc/self/exe");
            if (times.empty() || (!fastest.empty() && times.size() != fastest.size())) {
                state.SkipWithError("a fresh game failed or played differently");
                return;
            }
            if (fastest.empty()) fastest = times;
            for (std::size_t i = 0; i < times.size(); ++i) {
                fastest[i] = std::min(fastest[i], times[i]);
                worstRaw = std::max(worstRaw, times[i]);
            }
        }
    }
    const auto worst = std::max_element(fastest.begin(), fastest.end() - 1);
    state.counters["worst_frame_us"] = *worst;
    state.counters["worst_frame_at"] = static_cast<double>(worst - fastest.begin());
    state.counters["handover_frame_us"] = fastest.back();
    state.counters["worst_raw_us"] = worstRaw;
    state.counters["frames"] = static_cast<double>(fastest.size());
}
BENCHMARK(BM_WorstFrameOfAFreshGame)->Unit(benchmark::kMillisecond)->Iterations(1);

// What start-up does on its own thread to read every asset ahead, as a fresh store does: every
// picture's size and slicing read, every sound queued for its worker (the store's end waits for
// the one being decoded).
static void BM_ReadEveryAsset(benchmark::State& state) {
    for (auto _ : state) {
        eng::AssetStore store(CRATELUNE_TEST_ASSETS);
        ReadEveryAssetAhead(store);
        benchmark::DoNotOptimize(store.ImageCount());
    }
}
BENCHMARK(BM_ReadEveryAsset)->Unit(benchmark::kMillisecond);
