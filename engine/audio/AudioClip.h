#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// Decoded sound: interleaved 16-bit samples, as the files keep them (half the memory of floats;
// the mixer converts as it plays).
struct AudioClip {
    static constexpr float kScale = 1.f / 32768.f;  // sample value to [-1, 1)

    std::vector<std::int16_t> samples;
    int channels = 1;
    int sampleRate = 44100;

    std::size_t FrameCount() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    float LengthSeconds() const { return sampleRate > 0 ? static_cast<float>(FrameCount()) / sampleRate : 0.f; }
    float At(std::size_t i) const { return samples[i] * kScale; }
};

// Nearest 16-bit sample of a level in [-1, 1] (beyond it, the nearest end).
std::int16_t ToSample(float level);

// Reads a RIFF/WAVE file of 8- or 16-bit PCM or 32-bit float; false (and `out` untouched) on
// anything else or a damaged file.
bool LoadWav(const std::string& path, AudioClip& out);

}  // namespace eng
