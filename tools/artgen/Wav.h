#pragma once

#include <filesystem>
#include <vector>

// Writes samples in -1..1 as a 16-bit PCM mono WAV; throws std::runtime_error on failure.
void WriteWav(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate);
