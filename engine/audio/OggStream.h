#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipStream.h"

struct stb_vorbis;

namespace eng {

// A streamed Ogg Vorbis clip, decoded a chunk at a time as a voice plays. The first chunk is kept
// apart, so that a loop's last frame blending into its first never rewinds the decoder; only the
// next pass through it does, once per loop.
class OggStream : public ClipStream {
public:
    static constexpr std::size_t kChunkFrames = 2048;

    explicit OggStream(OggStreamSource source);
    ~OggStream() override;
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;
    bool IsOpen() const { return decoder_ != nullptr; }

    float At(std::size_t frame, std::size_t channel) override;

private:
    void Load(std::size_t frame);
    void Restart();
    // Decodes the next `frames` frames into `out`; silence wherever the data ends or is damaged.
    void Decode(std::int16_t* out, std::size_t frames);

    OggStreamSource source_;
    stb_vorbis* decoder_ = nullptr;
    std::size_t decoded_ = 0;  // frames the decoder has handed out since its start
    std::vector<std::int16_t> head_;
    std::size_t headFrames_ = 0;
    std::vector<std::int16_t> chunk_;
    std::size_t first_ = 0;
    std::size_t count_ = 0;
};

}  // namespace eng
