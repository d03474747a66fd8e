#include <benchmark/benchmark.h>

#include <cstring>

#include "support/FreshGameFrames.h"

// The benchmarks, or, with kFrameTimesArgument, one fresh game's frame times for the worst-frame
// benchmark, which runs this program again for each of its games.
int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], kFrameTimesArgument) == 0) return PrintFrameTimesOfAFreshGame();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
