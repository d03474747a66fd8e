#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/audio/WavFormat.h"

namespace eng {

// Where a streamed clip's samples stay: in its file, read a chunk at a time as it plays.
struct WavStreamSource {
    std::string path;
    std::uint64_t dataAt = 0;  // file offset of the first frame
    std::size_t frames = 0;
    wav::Format format;

    bool operator==(const WavStreamSource&) const = default;
};

// A streamed Ogg Vorbis clip: the whole compressed file (a tenth of its samples), which every
// voice decodes on its own as it plays.
struct OggStreamSource {
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    std::size_t frames = 0;
    int channels = 1;

    bool operator==(const OggStreamSource&) const = default;  // the same bytes, not equal bytes
};

using StreamSource = std::variant<WavStreamSource, OggStreamSource>;

// Decoded sound: interleaved 16-bit samples, as the files keep them (half the memory of floats;
// the mixer converts as it plays). A long clip (music) keeps none: it streams from its file.
struct AudioClip {
    static constexpr float kScale = 1.f / 32768.f;  // sample value to [-1, 1)
    // Effects are a second or two and stay in memory; the music loops run for minutes.
    static constexpr float kStreamAboveSeconds = 5;
    static constexpr std::uint32_t kMaxSampleRate = 1'000'000;

    std::vector<std::int16_t> samples;
    int channels = 1;
    int sampleRate = 44100;
    std::optional<StreamSource> stream;  // set: `samples` is empty

    std::size_t FrameCount() const {
        if (stream) return std::visit([](const auto& s) { return s.frames; }, *stream);
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    float LengthSeconds() const { return sampleRate > 0 ? static_cast<float>(FrameCount()) / sampleRate : 0.f; }
    // An in-memory sample as a level.
    float At(std::size_t i) const { return samples[i] * kScale; }
};

// Nearest 16-bit sample of a level in [-1, 1] (beyond it, the nearest end).
std::int16_t ToSample(float level);

// Reads a RIFF/WAVE file of 8- or 16-bit PCM or 32-bit float; false (and `out` untouched) on
// anything else or a damaged file. Past kStreamAboveSeconds the clip is set to stream.
bool LoadWav(const std::string& path, AudioClip& out);

// Reads an Ogg Vorbis file of one or two channels, with the same contract as LoadWav.
bool LoadOgg(const std::string& path, AudioClip& out);

}  // namespace eng
