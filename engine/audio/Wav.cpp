#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundFile.h"
#include "engine/audio/WavFormat.h"

namespace eng {

namespace {

using wav::Bytes;
using wav::Format;

// Bounds what a hostile file can make us allocate; our longest music loop is far below this.
constexpr std::uint64_t kMaxFileBytes = 64u << 20;
constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

bool ParseFormat(const Bytes& file, std::uint64_t at, std::uint32_t size, Format& f) {
    if (size < 16) return false;
    f.tag = file.U16(at);
    f.channels = file.U16(at + 2);
    f.sampleRate = file.U32(at + 4);
    f.blockAlign = file.U16(at + 12);
    f.bits = file.U16(at + 14);
    // The extensible header keeps the real format in the first two bytes of its sub-format GUID.
    if (f.tag == kFormatExtensible) {
        if (size < 40) return false;
        f.tag = file.U16(at + 24);
    }
    const bool pcm = f.tag == kFormatPcm && (f.bits == 8 || f.bits == 16);
    const bool flt = f.tag == kFormatFloat && f.bits == 32;
    return (pcm || flt) && (f.channels == 1 || f.channels == 2) && f.sampleRate > 0 &&
           f.sampleRate <= AudioClip::kMaxSampleRate && f.blockAlign == f.channels * f.bits / 8;
}

}  // namespace

namespace wav {

std::int16_t Decode(const Bytes& bytes, std::uint64_t at, const Format& f) {
    if (f.bits == 8) return static_cast<std::int16_t>((static_cast<int>(bytes.data[at]) - 128) * 256);
    if (f.bits == 16) return static_cast<std::int16_t>(bytes.U16(at));
    const std::uint32_t raw = bytes.U32(at);
    float v;
    std::memcpy(&v, &raw, sizeof v);
    return std::isfinite(v) ? ToSample(v) : 0;
}

}  // namespace wav

std::int16_t ToSample(float level) {
    const float scaled = std::round(std::clamp(level, -1.f, 1.f) * 32768.f);
    return static_cast<std::int16_t>(std::min(scaled, 32767.f));
}

bool LoadWav(const std::string& path, AudioClip& out) {
    std::vector<std::uint8_t> storage;
    if (!ReadSoundFile(path, kMaxFileBytes, storage)) return false;
    const Bytes file{storage.data(), storage.size()};
    if (!file.Has(0, 12) || !file.Tag(0, "RIFF") || !file.Tag(8, "WAVE")) return false;
    const std::uint64_t riffEnd = std::uint64_t{file.U32(4)} + 8;
    if (riffEnd > file.size || riffEnd < 12) return false;

    Format format;
    bool haveFormat = false;
    std::uint64_t dataAt = 0, dataSize = 0;
    bool haveData = false;
    for (std::uint64_t at = 12; file.Has(at, 8) && at + 8 <= riffEnd;) {
        const std::uint32_t size = file.U32(at + 4);
        const std::uint64_t body = at + 8;
        if (body + size > riffEnd) return false;
        if (file.Tag(at, "fmt ") && !haveFormat) {
            if (!ParseFormat(file, body, size, format)) return false;
            haveFormat = true;
        } else if (file.Tag(at, "data") && !haveData) {
            dataAt = body;
            dataSize = size;
            haveData = true;
        }
        at = body + size + (size & 1u);  // chunks are padded to an even length
    }
    if (!haveFormat || !haveData) return false;

    const std::uint64_t frames = dataSize / format.blockAlign;
    if (frames == 0) return false;
    std::optional<StreamSource> stream;
    std::vector<std::int16_t> samples;
    if (static_cast<double>(frames) > AudioClip::kStreamAboveSeconds * format.sampleRate) {
        stream = WavStreamSource{path, dataAt, static_cast<std::size_t>(frames), format};
    } else {
        const unsigned bytesPerSample = format.bits / 8u;
        samples.resize(static_cast<std::size_t>(frames * format.channels));
        for (std::size_t k = 0; k < samples.size(); ++k)
            samples[k] = wav::Decode(file, dataAt + k * bytesPerSample, format);
    }

    out.samples = std::move(samples);
    out.stream = std::move(stream);
    out.channels = format.channels;
    out.sampleRate = static_cast<int>(format.sampleRate);
    return true;
}

}  // namespace eng
