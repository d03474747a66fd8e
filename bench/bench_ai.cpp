#include <benchmark/benchmark.h>

#include "game/ai/InGameAIScript.h"
#include "game/board/SelectabilityGuruScript.h"
#include "support/RunningGame.h"

namespace {

// A Classic game in motion with its three slots filled and a scattered board around the top rows'
// free space, so that most cells are tried and many turns fit.
struct BusyBoardGame : RunningGame {
    BusyBoardGame() : RunningGame(11) {
        StopTheBelt();
        auto* sgs = Get<SelectabilityGuruScript>();
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 4; ++y) {
                EmptySpaceScript* space = sgs->EmptySpaceSczs[x][y].get();
                if ((x + y) % 3 == 0 && !space->Occupied) LayTile(space);
            }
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
