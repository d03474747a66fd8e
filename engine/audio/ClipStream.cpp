/*
 * Turns a clip's stream source into the reader that fits it, a WavStream for a WavStreamSource and
 * an OggStream otherwise, or null when that reader did not open.
 */
#include "engine/audio/ClipStream.h"

#include "engine/audio/OggStream.h"
#include "engine/audio/WavStream.h"

namespace eng {

std::unique_ptr<ClipStream> OpenStream(const StreamSource& source) {
    return std::visit(
        [](const auto& s) -> std::unique_ptr<ClipStream> {
            using Source = std::decay_t<decltype(s)>;
            using Stream = std::conditional_t<std::is_same_v<Source, WavStreamSource>, WavStream, OggStream>;
            auto stream = std::make_unique<Stream>(s);
            if (!stream->IsOpen()) return nullptr;
            return stream;
        },
        source);
}

}  // namespace eng
