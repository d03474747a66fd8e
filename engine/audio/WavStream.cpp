#include "engine/audio/WavStream.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace eng {

WavStream::WavStream(WavStreamSource source)
    : source_(std::move(source)),
      in_(source_.path, std::ios::binary),
      rawSize_(kChunkFrames * source_.format.blockAlign),
      // Left unfilled: starting a voice on the game's frame should not clear 64 KB. Load writes
      // every sample the voice reads before it reads it.
      raw_(new char[rawSize_]),
      chunk_(new std::int16_t[kChunkFrames * source_.format.channels]) {}

float WavStream::At(std::size_t frame, std::size_t channel) {
    if (frame < first_ || frame - first_ >= count_) Load(frame);
    return chunk_[(frame - first_) * source_.format.channels + channel] * AudioClip::kScale;
}

void WavStream::Load(std::size_t frame) {
    // One frame back, so the frame before (which interpolation still blends) stays in the chunk.
    first_ = frame > 0 ? frame - 1 : 0;
    count_ = std::min(kChunkFrames, source_.frames - first_);
    const std::size_t align = source_.format.blockAlign;
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(source_.dataAt + first_ * align));
    in_.read(raw_.get(), static_cast<std::streamsize>(count_ * align));
    const std::size_t whole = static_cast<std::size_t>(std::max<std::streamsize>(in_.gcount(), 0)) / align;
    const wav::Bytes bytes{reinterpret_cast<const std::uint8_t*>(raw_.get()), rawSize_};
    const std::size_t channels = source_.format.channels;
    const std::size_t bytesPerSample = source_.format.bits / 8u;
    for (std::size_t k = 0; k < whole * channels; ++k)
        chunk_[k] = wav::Decode(bytes, k * bytesPerSample, source_.format);
    std::fill(chunk_.get() + whole * channels, chunk_.get() + count_ * channels, std::int16_t{0});
}

}  // namespace eng
