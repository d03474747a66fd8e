#pragma once
#include <cstdint>
#include <fstream>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace eng {

// One playing voice's window on a streamed clip: the chunk round the frames it plays, read
// from the file when the voice moves past it.
class WavStream {
public:
    static constexpr std::size_t kChunkFrames = 8192;

    explicit WavStream(WavStreamSource source);
    bool IsOpen() const { return in_.is_open(); }
    const WavStreamSource& Source() const { return source_; }

    // The level of `channel` at `frame` (below the clip's frame count). Where the file no longer
    // holds the frame (cut short since it was loaded), silence.
    float At(std::size_t frame, std::size_t channel);

private:
    void Load(std::size_t frame);

    WavStreamSource source_;
    std::ifstream in_;
    std::size_t rawSize_;
    std::unique_ptr<char[]> raw_;
    std::unique_ptr<std::int16_t[]> chunk_;
    std::size_t first_ = 0;
    std::size_t count_ = 0;
};

}  // namespace eng
