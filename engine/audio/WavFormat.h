#pragma once
#include <cstdint>
#include <cstring>

namespace eng::wav {

// A byte range of a file; every read is checked against it by the caller.
struct Bytes {
    const std::uint8_t* data = nullptr;
    std::uint64_t size = 0;

    bool Has(std::uint64_t at, std::uint64_t n) const { return at <= size && n <= size - at; }
    std::uint16_t U16(std::uint64_t at) const { return static_cast<std::uint16_t>(data[at] | (data[at + 1] << 8)); }
    std::uint32_t U32(std::uint64_t at) const {
        return std::uint32_t{data[at]} | (std::uint32_t{data[at + 1]} << 8) | (std::uint32_t{data[at + 2]} << 16) |
               (std::uint32_t{data[at + 3]} << 24);
    }
    bool Tag(std::uint64_t at, const char* four) const { return std::memcmp(data + at, four, 4) == 0; }
};

struct Format {
    std::uint16_t tag = 0;  // 1 PCM, 3 float (the extensible header's real format)
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bits = 0;

    bool operator==(const Format&) const = default;
};

// One sample at `at` (which must hold bits / 8 bytes), as 16 bits.
std::int16_t Decode(const Bytes& bytes, std::uint64_t at, const Format& f);

}  // namespace eng::wav
