#include "game/persistence/NrbfBytes.h"

#include "engine/core/BitCast.h"

namespace nrbf {

void ByteWriter::Int32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(bits >> shift));
}

void ByteWriter::Float(float value) { Int32(eng::BitCast<std::int32_t>(value)); }

void ByteWriter::Text(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80) {
        Byte(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    Byte(static_cast<std::uint8_t>(length));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void ByteReader::Fail(const std::string& why) const { throw StreamDamaged(why + " at byte " + std::to_string(at_)); }

std::span<const std::uint8_t> ByteReader::Take(std::size_t count) {
    if (count > Remaining()) Fail("the stream ends early");
    const auto taken = bytes_.subspan(at_, count);
    at_ += count;
    return taken;
}

std::uint8_t ByteReader::Byte() { return Take(1)[0]; }

std::int32_t ByteReader::Int32() {
    std::uint32_t bits = 0;
    const auto four = Take(4);
    for (int i = 3; i >= 0; --i) bits = (bits << 8) | four[static_cast<std::size_t>(i)];
    return static_cast<std::int32_t>(bits);
}

float ByteReader::Float() { return eng::BitCast<float>(Int32()); }

std::string_view ByteReader::Text() {
    // At most five groups make a non-negative int32 length.
    std::uint64_t length = 0;
    for (int group = 0;; ++group) {
        if (group == 5) Fail("a text length runs over five bytes");
        const std::uint8_t b = Byte();
        length |= static_cast<std::uint64_t>(b & 0x7F) << (7 * group);
        if (!(b & 0x80)) break;
    }
    if (length > 0x7FFFFFFF) Fail("a text length is out of range");
    if (length > Remaining()) Fail("a text is longer than the rest of the stream");
    const auto text = Take(static_cast<std::size_t>(length));
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

}  // namespace nrbf
