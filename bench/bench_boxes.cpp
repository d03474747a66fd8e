#include <benchmark/benchmark.h>

#include <initializer_list>
#include <utility>

#include "game/board/SelectabilityGuruScript.h"
#include "game/boxes/BoxCheckerScript.h"
#include "game/boxes/ChancellorOfTheBoxCheckerScript.h"
#include "support/RunningGame.h"

namespace {

// A Classic game in motion whose belt never fills, so the board is ours.
struct QuietGame : RunningGame {
    QuietGame() : RunningGame(7) { StopTheBelt(); }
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
                LayTile(space);
            }
        checker->BigBoxList.clear();
        engine.RunFrame();  // removals happen at the end of a frame
    }
    // Takes the tiles off the holes.
    void Clear(std::initializer_list<std::pair<int, int>> holes) {
        auto* sgs = Get<SelectabilityGuruScript>();
        for (const auto& [x, y] : holes) {
            EmptySpaceScript* space = sgs->EmptySpaceSczs[x][y].get();
            space->DestroySBSOccupying(false);
            space->FreeUpSpace();
        }
        engine.RunFrame();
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

// The detection pass that runs after every landing, on a full board holed so that no rectangle
// of loose tiles is left: every rectangle at every anchor is refused.
static void BM_DetectionPassFindingNoBox(benchmark::State& state) {
    QuietGame game;
    game.FillBoard();
    game.Clear({{1, 1}, {4, 4}, {1, 4}, {4, 1}, {2, 2}, {3, 3}});
    auto* checker = game.Get<BoxCheckerScript>();
    for (auto _ : state) {
        checker->CheckAllBoxes();
        benchmark::DoNotOptimize(checker->Busy);
    }
    if (!checker->BigBoxList.empty()) state.SkipWithError("a box formed");
}
BENCHMARK(BM_DetectionPassFindingNoBox)->Unit(benchmark::kNanosecond);
