#include <benchmark/benchmark.h>

#include "game/board/SelectabilityGuruScript.h"
#include "support/RunningGame.h"

// One frame of a running Classic game: logic, routines and draw-list building, no window.
static void BM_ClassicGameFrame(benchmark::State& state) {
    RunningGame game(7);
    for (auto _ : state) {
        if (!game.Get<SkillScalerScript>()->GameInMotion) {
            state.PauseTiming();
            game.Restart();
            state.ResumeTiming();
        }
        game.engine.RunFrame();
    }
}
BENCHMARK(BM_ClassicGameFrame)->Unit(benchmark::kMicrosecond);

// Every cell of the grid against every slot in all four rotations.
static void BM_CheckSelectabilitySweep(benchmark::State& state) {
    RunningGame game(7);
    auto* sgs = game.Get<SelectabilityGuruScript>();
    for (auto _ : state) {
        int fits = 0;
        for (int slot = 0; slot < 3; ++slot)
            for (int x = 0; x < 6; ++x)
                for (int y = 0; y < 6; ++y) fits += sgs->CheckSelectability(x, y, slot);
        benchmark::DoNotOptimize(fits);
    }
}
BENCHMARK(BM_CheckSelectabilitySweep)->Unit(benchmark::kMicrosecond);
