#include "engine/audio/SoundFile.h"

#include <fstream>

namespace eng {

bool ReadSoundFile(const std::string& path, std::uint64_t maxBytes, std::vector<std::uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff end = in.tellg();
    if (end <= 0 || static_cast<std::uint64_t>(end) > maxBytes) return false;
    bytes.resize(static_cast<std::size_t>(end));
    in.seekg(0);
    return static_cast<bool>(in.read(reinterpret_cast<char*>(bytes.data()), end));
}

}  // namespace eng
