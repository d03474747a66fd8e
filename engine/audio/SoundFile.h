#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// The whole of a sound file, if it has between one and `maxBytes` bytes.
bool ReadSoundFile(const std::string& path, std::uint64_t maxBytes, std::vector<std::uint8_t>& bytes);

}  // namespace eng
