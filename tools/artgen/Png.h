#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// Writes 8-bit RGBA pixels (rows top to bottom) as a PNG; throws std::runtime_error on failure.
void WritePng(const std::filesystem::path& path, int width, int height, const std::vector<uint8_t>& rgba);
