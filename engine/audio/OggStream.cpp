#include "engine/audio/OggStream.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/audio/VorbisOpen.h"

namespace eng {

OggStream::OggStream(OggStreamSource source) : source_(std::move(source)) {
    const std::size_t channels = static_cast<std::size_t>(source_.channels);
    if (!source_.bytes || channels == 0) return;
    decoder_ = OpenVorbis(*source_.bytes);
    // The clip was measured on these bytes; a decoder that now disagrees on the layout is not trusted.
    if (decoder_ && stb_vorbis_get_info(decoder_).channels != source_.channels) {
        stb_vorbis_close(decoder_);
        decoder_ = nullptr;
    }
    if (!decoder_) return;
    headFrames_ = std::min(kChunkFrames, source_.frames);
    head_.resize(headFrames_ * channels);
    Decode(head_.data(), headFrames_);
    // The head is also the first chunk, so playing on past it carries its last frame over.
    chunk_.resize(kChunkFrames * channels);
    std::copy(head_.begin(), head_.end(), chunk_.begin());
    count_ = headFrames_;
}

OggStream::~OggStream() {
    if (decoder_) stb_vorbis_close(decoder_);
}

float OggStream::At(std::size_t frame, std::size_t channel) {
    const std::size_t channels = static_cast<std::size_t>(source_.channels);
    if (frame < headFrames_) return head_[frame * channels + channel] * AudioClip::kScale;
    if (frame < first_ || frame - first_ >= count_) Load(frame);
    return chunk_[(frame - first_) * channels + channel] * AudioClip::kScale;
}

void OggStream::Load(std::size_t frame) {
    const std::size_t channels = static_cast<std::size_t>(source_.channels);
    // One frame back, so the frame before (which interpolation still blends) stays in the chunk.
    const std::size_t from = frame - 1;  // frame >= headFrames_ >= 1
    std::size_t kept = 0;
    if (count_ > 0 && from >= first_ && from < first_ + count_ && decoded_ == first_ + count_) {
        // Playing on: the tail of this chunk starts the next, and the decoder is already there.
        kept = first_ + count_ - from;
        std::copy_n(chunk_.begin() + static_cast<std::ptrdiff_t>((from - first_) * channels), kept * channels,
                    chunk_.begin());
    } else {
        if (decoded_ > from) Restart();
        while (decoded_ < from) Decode(chunk_.data(), std::min(kChunkFrames, from - decoded_));
    }
    first_ = from;
    count_ = std::min(kChunkFrames, source_.frames - from);
    Decode(chunk_.data() + kept * channels, count_ - kept);
}

void OggStream::Restart() {
    decoded_ = 0;
    if (decoder_ && !stb_vorbis_seek_start(decoder_)) {
        stb_vorbis_close(decoder_);
        decoder_ = nullptr;
    }
}

void OggStream::Decode(std::int16_t* out, std::size_t frames) {
    const int channels = source_.channels;
    std::size_t done = 0;
    while (decoder_ && done < frames) {
        const std::size_t ask = std::min<std::size_t>(frames - done, INT_MAX / channels);
        const int got = stb_vorbis_get_samples_short_interleaved(decoder_, channels, out + done * channels,
                                                                 static_cast<int>(ask) * channels);
        if (got <= 0) break;
        done += std::min(static_cast<std::size_t>(got), ask);
    }
    std::fill(out + done * channels, out + frames * channels, std::int16_t{0});
    decoded_ += frames;
}

}  // namespace eng
