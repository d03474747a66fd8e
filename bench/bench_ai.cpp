#include <benchmark/benchmark.h>

#include "game/ai/InGameAIScript.h"
#include "game/board/SelectabilityGuruScript.h"
#include "support/AllocationCount.h"
#include "support/RunningGame.h"
#include "support/WatchedGame.h"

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

// One decision of the computer player: the move check, then the search; with the heap
// allocations it makes.
void Decide(benchmark::State& state, InGameAIScript* ai) {
    const long before = AllocationsSoFar();
    for (auto _ : state) {
        if (ai->CheckIfThereAreAnyValidPlacements() == InGameAIScript::kShapeFits)
            benchmark::DoNotOptimize(ai->SearchBestMove());
    }
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(AllocationsSoFar() - before), benchmark::Counter::kAvgIterations);
}

void BM_AIDecision(benchmark::State& state) {
    BusyBoardGame game;
    Decide(state, game.Get<InGameAIScript>());
}
BENCHMARK(BM_AIDecision)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The same decision on positions of a seeded watch game, by the number of tiles on the board: the
// opening, a half-full board and one close to jamming.
void BM_AIDecisionWatchGame(benchmark::State& state) {
    WatchedGame game(5, static_cast<int>(state.range(0)));
    if (!game.found) {
        state.SkipWithError("the watch game never reached that position");
        return;
    }
    state.counters["tiles"] = game.TilesOnBoard();
    Decide(state, game.ai);
}
BENCHMARK(BM_AIDecisionWatchGame)
    ->Arg(0)
    ->Arg(18)
    ->Arg(28)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
