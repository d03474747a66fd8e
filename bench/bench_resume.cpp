#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/persistence/ResumeFile.h"
#include "game/persistence/ResumeFormat.h"
#include "game/setup/GameOrganiserScript.h"
#include "game/setup/ResumeGame.h"
#include "platform/files/FolderStorage.h"
#include "support/RunningGame.h"

namespace {

// A running game with its board half full of loose tiles.
struct GameWithTiles : RunningGame {
    GameWithTiles() : RunningGame(21) {
        StopTheBelt();
        auto* sgs = Get<SelectabilityGuruScript>();
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 3; ++y)
                if (EmptySpaceScript* space = sgs->EmptySpaceSczs[x][y].get(); space && !space->Occupied)
                    LayTile(space);
    }
    eng::Object& Controller() { return *Get<GameOrganiserScript>()->GetObject(); }
};

// What the main thread pays at a keep: the state taken from the scene and made into bytes.
void BM_ResumeCaptureAndSerialise(benchmark::State& state) {
    GameWithTiles game;
    std::vector<std::uint8_t> buffer;
    for (auto _ : state) {
        const auto kept = ResumeGame::Capture(game.Controller());
        if (!kept) return state.SkipWithError("no game to keep");
        ResumeFormat::WriteInto(*kept, buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["bytes"] = static_cast<double>(buffer.size());
}
BENCHMARK(BM_ResumeCaptureAndSerialise)->Unit(benchmark::kMicrosecond);

// The file itself: a new temporary, its sync, the rename (CPU and wall time both reported).
void BM_ResumeWriteFile(benchmark::State& state) {
    GameWithTiles game;
    const auto kept = ResumeGame::Capture(game.Controller());
    if (!kept) return state.SkipWithError("no game to keep");
    const std::vector<std::uint8_t> bytes = ResumeFormat::Write(*kept);
    std::string pattern = (std::filesystem::temp_directory_path() / "cratelune-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return state.SkipWithError("no folder");
    eng::FolderStorage storage(pattern);
    for (auto _ : state)
        if (storage.Replace(ResumeFile::kFileName, bytes)) state.SkipWithError("write failed");
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
}
BENCHMARK(BM_ResumeWriteFile)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ResumeRead(benchmark::State& state) {
    GameWithTiles game;
    const auto kept = ResumeGame::Capture(game.Controller());
    if (!kept) return state.SkipWithError("no game to keep");
    const std::vector<std::uint8_t> bytes = ResumeFormat::Write(*kept);
    for (auto _ : state) benchmark::DoNotOptimize(ResumeFormat::Read(bytes));
}
BENCHMARK(BM_ResumeRead)->Unit(benchmark::kMicrosecond);

}  // namespace
