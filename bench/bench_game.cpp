#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/progression/SkillScalerScript.h"
#include "game/scenes/Scenes.h"
#include "game/setup/Master.h"
#include "platform/headless/HeadlessPlatform.h"

#ifndef CRATELUNE_TEST_ASSETS
#define CRATELUNE_TEST_ASSETS ""
#endif

namespace {

// A Classic game past its opening: belt running, slots full, game in motion.
struct RunningGame {
    eng::HeadlessPlatform platform;
    eng::Engine engine{platform, CRATELUNE_TEST_ASSETS};
    RunningGame() {
        RegisterScenes();
        CreateAppWideObject();
        eng::Random::Seed(7);
        Restart();
    }
    // Nobody plays, so the belt overflows after a while: start again.
    void Restart() {
        Master::Instance->ModeSetForGame = "Classic";
        eng::SceneManager::LoadScene("MainGame");
        for (int i = 0; i < 900; ++i) engine.RunFrame();
    }
    template <class T>
    T* Get() {
        return eng::World::Current().FindComponent<T>();
    }
};

}  // namespace

// One frame of a running Classic game: logic, routines and draw-list building, no window.
static void BM_ClassicGameFrame(benchmark::State& state) {
    RunningGame game;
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
    RunningGame game;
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
