#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundFile.h"
#include "engine/audio/VorbisOpen.h"

namespace eng {

namespace {

// Bounds what a hostile file can make us allocate: our loops are a few hundred kilobytes and
// two minutes long.
constexpr std::uint64_t kMaxFileBytes = 16u << 20;
constexpr double kMaxSeconds = 30 * 60;

struct Decoder {
    stb_vorbis* f = nullptr;
    ~Decoder() {
        if (f) stb_vorbis_close(f);
    }
};

}  // namespace

bool LoadOgg(const std::string& path, AudioClip& out) {
    auto bytes = std::make_shared<std::vector<std::uint8_t>>();
    if (!ReadSoundFile(path, kMaxFileBytes, *bytes)) return false;
    Decoder d{OpenVorbis(*bytes)};
    if (!d.f) return false;
    const stb_vorbis_info info = stb_vorbis_get_info(d.f);
    if (info.channels < 1 || info.channels > 2 || info.sample_rate < 1 || info.sample_rate > AudioClip::kMaxSampleRate)
        return false;
    const std::size_t frames = VorbisFrames(d.f);
    if (frames == 0 || static_cast<double>(frames) > kMaxSeconds * info.sample_rate) return false;

    std::optional<StreamSource> stream;
    std::vector<std::int16_t> samples;
    if (static_cast<double>(frames) > AudioClip::kStreamAboveSeconds * info.sample_rate) {
        stream = OggStreamSource{std::move(bytes), frames, info.channels};
    } else {
        // A short clip decodes once, whole; past where a damaged file stops, silence.
        samples.assign(frames * static_cast<std::size_t>(info.channels), 0);
        std::size_t done = 0;
        while (done < frames) {
            const int got = stb_vorbis_get_samples_short_interleaved(
                d.f, info.channels, samples.data() + done * info.channels,
                static_cast<int>((frames - done) * static_cast<std::size_t>(info.channels)));
            if (got <= 0) break;
            done += static_cast<std::size_t>(got);
        }
    }

    out.samples = std::move(samples);
    out.stream = std::move(stream);
    out.channels = info.channels;
    out.sampleRate = static_cast<int>(info.sample_rate);
    return true;
}

}  // namespace eng
