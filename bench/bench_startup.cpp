#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/audio/ClipDecoder.h"
#include "engine/input/Input.h"
#include "engine/input/TouchArea.h"
#include "game/common/AssetPreload.h"
#include "support/RunningGame.h"

#ifndef CRATELUNE_TEST_ASSETS
#define CRATELUNE_TEST_ASSETS ""
#endif

// Decoding every sound the game names, as one thread does it: the work start-up hands to the
// sound worker (BM_ReadEveryAsset is what is left on the start-up thread).
static void BM_DecodeEverySound(benchmark::State& state) {
    const std::vector<std::string> sounds = EverySound();
    std::size_t samples = 0;
    for (auto _ : state) {
        samples = 0;
        for (const std::string& sound : sounds)
            if (const std::unique_ptr<eng::AudioClip> clip =
                    eng::LoadSound(std::string(CRATELUNE_TEST_ASSETS) + "/" + sound))
                samples += clip->samples.size();
            else
                state.SkipWithError("a generated sound could not be decoded");
    }
    state.counters["sounds"] = static_cast<double>(sounds.size());
    state.counters["samples"] = static_cast<double>(samples);
}
BENCHMARK(BM_DecodeEverySound)->Unit(benchmark::kMillisecond);

// Handing a frame's pointer to the touch areas of a game in motion: with no pointer (no finger
// down, no mouse over the window) and with a mouse resting over the board.
static void BM_TouchDispatch(benchmark::State& state) {
    RunningGame game(3);
    eng::InputFrame frame;
    frame.pointerOver = state.range(0) != 0;
    eng::Input::Feed(frame, {0, 0, 0});
    for (auto _ : state) eng::DispatchTouches(game.engine.GetWorld());
    eng::Input::Reset();
}
BENCHMARK(BM_TouchDispatch)->ArgName("pointer")->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);
