#pragma once
#include <string>
#include <vector>

namespace eng {

// Decoded sound: interleaved float samples in [-1, 1].
struct AudioClip {
    std::vector<float> samples;
    int channels = 1;
    int sampleRate = 44100;

    std::size_t FrameCount() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    float LengthSeconds() const { return sampleRate > 0 ? static_cast<float>(FrameCount()) / sampleRate : 0.f; }
};

// Reads a RIFF/WAVE file of 8- or 16-bit PCM or 32-bit float; false (and `out` untouched) on
// anything else or a damaged file.
bool LoadWav(const std::string& path, AudioClip& out);

}  // namespace eng
