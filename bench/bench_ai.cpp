#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/ai/InGameAIScript.h"
#include "game/board/EmptySpaceScript.h"
#include "game/board/NextShapeCreatorScript.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/board/SingleBoxDesignerClass.h"
#include "game/board/SingleBoxScript.h"
#include "game/progression/SkillScalerScript.h"
#include "game/scenes/Scenes.h"
#include "game/setup/Master.h"
#include "platform/headless/HeadlessPlatform.h"

#ifndef CRATELUNE_TEST_ASSETS
#define CRATELUNE_TEST_ASSETS ""
#endif

namespace {

// A Classic game in motion with its three slots filled and a scattered board around the top rows'
// free space, so that most cells are tried and many turns fit.
struct BusyBoardGame {
    eng::HeadlessPlatform platform;
    eng::Engine engine{platform, CRATELUNE_TEST_ASSETS};
    BusyBoardGame() {
        RegisterScenes();
        CreateAppWideObject();
        eng::Random::Seed(11);
        Master::Instance->ModeSetForGame = "Classic";
        eng::SceneManager::LoadScene("MainGame");
        for (int i = 0; i < 900; ++i) engine.RunFrame();
        Get<SkillScalerScript>()->TimeBetweenEachBoxAddition = 1e9f;
        auto* sgs = Get<SelectabilityGuruScript>();
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 4; ++y) {
                EmptySpaceScript* space = sgs->EmptySpaceSczs[x][y].get();
                if ((x + y) % 3 != 0 || space->Occupied) continue;
                auto* tile = eng::Templates::Create(SingleBoxScript::kTemplate, space->GetObject()->Position(), nullptr)
                                 ->GetComponent<SingleBoxScript>();
                tile->ValueReference = 1;
                tile->_SingleBoxDesignerClass = Get<NextShapeCreatorScript>()->_SingleBoxDesignerClass;
                tile->DesignBlock(SingleBoxDesignerClass::Standard);
                space->Occupied = true;
                space->SetSBSOccupying(tile);
            }
    }
    template <class T>
    T* Get() {
        return eng::World::Current().FindComponent<T>();
    }
};

// One decision of the computer player: the move check, then the search.
void BM_AIDecision(benchmark::State& state) {
    BusyBoardGame game;
    auto* ai = game.Get<InGameAIScript>();
    for (auto _ : state) {
        if (ai->CheckIfThereAreAnyValidPlacements() == InGameAIScript::kShapeFits)
            benchmark::DoNotOptimize(ai->SearchBestMove());
    }
}
BENCHMARK(BM_AIDecision)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
