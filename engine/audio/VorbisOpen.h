#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/StbVorbis.h"

namespace eng {

// stb_vorbis rewrites a table all its decoders share whenever one opens, and reads it when it
// measures a stream; sounds decode on more than one thread, so these two calls take turns.
// Null when the bytes are no Vorbis stream it can read.
stb_vorbis* OpenVorbis(const std::vector<std::uint8_t>& bytes);
unsigned VorbisFrames(stb_vorbis* decoder);

}  // namespace eng
