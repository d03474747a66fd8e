#include <benchmark/benchmark.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "game/common/AssetNames.h"

namespace {

// The four Classic stage tracks, as a game start loads them.
const char* const kStageTracks[] = {AssetNames::Clips::MUSHundredShapes, AssetNames::Clips::MUSStandard,
                                    AssetNames::Clips::MUSBuddiesMenu, AssetNames::Clips::MUSNitro};

std::string Path(const char* clip) { return std::string(CRATELUNE_TEST_ASSETS) + "/" + clip + ".ogg"; }

// Loading: what a game start costs, and how many bytes (samples or compressed file) the clips then keep.
void BM_LoadStageMusic(benchmark::State& state) {
    std::size_t kept = 0;
    double seconds = 0;
    for (auto _ : state) {
        std::vector<eng::AudioClip> clips(std::size(kStageTracks));
        for (std::size_t i = 0; i < clips.size(); ++i)
            if (!eng::LoadOgg(Path(kStageTracks[i]), clips[i])) state.SkipWithError("no generated music");
        kept = 0;
        seconds = 0;
        for (const eng::AudioClip& c : clips) {
            kept += c.samples.capacity() * sizeof(c.samples[0]);
            if (const auto* ogg = c.stream ? std::get_if<eng::OggStreamSource>(&*c.stream) : nullptr)
                kept += ogg->bytes->size();
            seconds += c.LengthSeconds();
        }
        benchmark::DoNotOptimize(clips.data());
    }
    state.counters["kept_bytes"] = static_cast<double>(kept);
    state.counters["music_seconds"] = seconds;
}
BENCHMARK(BM_LoadStageMusic)->Unit(benchmark::kMillisecond);

// Playing: mixing a streamed track (a stage change cross-fades two), its chunks decoded as it goes.
void BM_MixStreamedMusic(benchmark::State& state) {
    eng::AudioClip a, b;
    if (!eng::LoadOgg(Path(kStageTracks[0]), a) || !eng::LoadOgg(Path(kStageTracks[1]), b))
        state.SkipWithError("no generated music");
    eng::Mixer mixer;
    mixer.Play(&a, 1, 1, true);
    if (state.range(0) > 1) mixer.Play(&b, 0.5f, 1, true);
    std::vector<float> out(2 * 1024);
    for (auto _ : state) {
        mixer.Mix(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_MixStreamedMusic)->Arg(1)->Arg(2);

}  // namespace
