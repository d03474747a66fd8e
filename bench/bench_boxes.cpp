#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/board/EmptySpaceScript.h"
#include "game/board/NextShapeCreatorScript.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/board/SingleBoxDesignerClass.h"
#include "game/board/SingleBoxScript.h"
#include "game/boxes/BoxCheckerScript.h"
#include "game/boxes/ChancellorOfTheBoxCheckerScript.h"
#include "game/progression/SkillScalerScript.h"
#include "game/scenes/Scenes.h"
#include "game/setup/Master.h"
#include "platform/headless/HeadlessPlatform.h"

#ifndef CRATELUNE_TEST_ASSETS
#define CRATELUNE_TEST_ASSETS ""
#endif

namespace {

// A Classic game in motion whose belt never fills, so the board is ours.
struct QuietGame {
    eng::HeadlessPlatform platform;
    eng::Engine engine{platform, CRATELUNE_TEST_ASSETS};
    QuietGame() {
        RegisterScenes();
        CreateAppWideObject();
        eng::Random::Seed(7);
        Master::Instance->ModeSetForGame = "Classic";
        eng::SceneManager::LoadScene("MainGame");
        for (int i = 0; i < 900; ++i) engine.RunFrame();
        Get<SkillScalerScript>()->TimeBetweenEachBoxAddition = 1e9f;
    }
    template <class T>
    T* Get() {
        return eng::World::Current().FindComponent<T>();
    }
    // Every space holds a loose tile of value 1 and no box stands.
    void FillBoard() {
        auto* sgs = Get<SelectabilityGuruScript>();
        auto* checker = Get<BoxCheckerScript>();
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 6; ++y) {
                EmptySpaceScript* space = sgs->EmptySpaceSczs[x][y].get();
                if (space->HoldsBigBox) sgs->RemoveBoxFromEmptySpaceWithoutScoring(x, y);
                space->DestroySBSOccupying(false);
                space->FreeUpSpace();
                auto* tile = eng::Templates::Create(SingleBoxScript::kTemplate, space->GetObject()->Position(), nullptr)
                                 ->GetComponent<SingleBoxScript>();
                tile->ValueReference = 1;
                tile->_SingleBoxDesignerClass = Get<NextShapeCreatorScript>()->_SingleBoxDesignerClass;
                tile->DesignBlock(SingleBoxDesignerClass::Standard);
                space->Occupied = true;
                space->SetSBSOccupying(tile);
            }
        checker->BigBoxList.clear();
        engine.RunFrame();  // removals happen at the end of a frame
    }
};

}  // namespace

// The checks after a landing on a full board, frame by frame until they end: a 3 × 3 box is
// found at (0, 0) and grows strip by strip to 6 × 6, with every appearance played.
static void BM_CheckSequenceOnFullBoard(benchmark::State& state) {
    QuietGame game;
    auto* chancellor = game.Get<ChancellorOfTheBoxCheckerScript>();
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.FillBoard();
        state.ResumeTiming();
        chancellor->CheckAllBoxRelatedThings(true);
        while (chancellor->Busy) {
            game.engine.RunFrame();
            ++frames;
        }
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CheckSequenceOnFullBoard)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
