#include "engine/audio/VorbisOpen.h"

#include <climits>
#include <mutex>

namespace eng {

namespace {
std::mutex g_sharedTable;
}

stb_vorbis* OpenVorbis(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty() || bytes.size() > INT_MAX) return nullptr;
    std::lock_guard lock(g_sharedTable);
    int error = 0;
    return stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr);
}

unsigned VorbisFrames(stb_vorbis* decoder) {
    std::lock_guard lock(g_sharedTable);
    return stb_vorbis_stream_length_in_samples(decoder);
}

}  // namespace eng
