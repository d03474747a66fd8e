#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/persistence/DataScript.h"
#include "game/persistence/DorvelDataReader.h"
#include "game/persistence/DorvelDataWriter.h"
#include "platform/files/FolderStorage.h"

namespace {

// A record far along: every counter used, a long leaderboard name.
DorvelData FullRecord() {
    DorvelData r;
    r.TotalGamesPlayed = 812;
    r.TotalPointsCollected = 1934567;
    r.TotalShapesPlayed = 40213;
    r.TotalBoxes = 5120;
    r.TotalTimePlayed = 301234.5f;
    r.TotalTimePlayedInClassic = 200000.25f;
    r.TotalTimePlayedInMarathon = 101234.25f;
    r.ClassicHiscore = 98765;
    r.CurrentMenuMode = "Marathon";
    r.INTERNALTotalPointsAwardInt = 9;
    r.LBNameString = std::string(140, 'n');
    r.HasNameBeenSet = true;
    return r;
}

// A fresh folder of its own under the system's temporary folder, gone afterwards.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "cratelune-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

void BM_WriteStream_FullRecord(benchmark::State& state) {
    const DorvelData record = FullRecord();
    for (auto _ : state) benchmark::DoNotOptimize(WriteDorvelData(record));
}
BENCHMARK(BM_WriteStream_FullRecord);

void BM_ReadStream_FullRecord(benchmark::State& state) {
    const auto bytes = WriteDorvelData(FullRecord());
    for (auto _ : state) benchmark::DoNotOptimize(ReadDorvelData(bytes));
}
BENCHMARK(BM_ReadStream_FullRecord);

// What a save costs the frame: the stream, the new file, its sync and the rename, and the folder's
// sync. The Time column is wall time, the CPU column this thread's work; what lies between them is
// the wait for the disk to flush, which the durability asks for.
void BM_SaveFile_FullRecord(benchmark::State& state) {
    BenchFolder folder;
    eng::FolderStorage storage(folder.Path());
    const DorvelData record = FullRecord();
    for (auto _ : state)
        if (storage.Replace(DataScript::kFileName, WriteDorvelData(record))) state.SkipWithError("save failed");
}
BENCHMARK(BM_SaveFile_FullRecord)->Unit(benchmark::kMicrosecond);

void BM_LoadFile_FullRecord(benchmark::State& state) {
    BenchFolder folder;
    eng::FolderStorage storage(folder.Path());
    if (storage.Replace(DataScript::kFileName, WriteDorvelData(FullRecord()))) state.SkipWithError("save failed");
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadDorvelData(storage.Read(DataScript::kFileName, DataScript::kLargestSave).Value));
}
BENCHMARK(BM_LoadFile_FullRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
