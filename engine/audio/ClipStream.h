#pragma once
#include <cstddef>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace eng {

// One playing voice's window on a streamed clip: what it plays is fetched or decoded as it moves.
class ClipStream {
public:
    virtual ~ClipStream() = default;
    // The level of `channel` at `frame` (below the clip's frame count); silence where the source
    // no longer holds the frame.
    virtual float At(std::size_t frame, std::size_t channel) = 0;
};

// Null when the source cannot be opened (its file gone, its bytes unreadable).
std::unique_ptr<ClipStream> OpenStream(const StreamSource& source);

}  // namespace eng
