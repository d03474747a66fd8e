#pragma once
#include <cstdint>
#include <fstream>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipStream.h"

namespace eng {

// A streamed WAV: the chunk round the frames a voice plays, read from the file when the voice
// moves past it.
class WavStream : public ClipStream {
public:
    static constexpr std::size_t kChunkFrames = 8192;

    explicit WavStream(WavStreamSource source);
    bool IsOpen() const { return in_.is_open(); }
    const WavStreamSource& Source() const { return source_; }

    float At(std::size_t frame, std::size_t channel) override;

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
