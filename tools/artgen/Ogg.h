#pragma once

#include <filesystem>
#include <vector>

// Writes samples in -1..1 as a mono Ogg Vorbis file at the given VBR quality (-0.1..1); throws
// std::runtime_error on failure. The decoded length is exactly samples.size(), so a loop stays a loop.
void WriteOgg(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate, float quality);
