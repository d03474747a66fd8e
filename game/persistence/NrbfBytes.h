#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Little-endian integers, IEEE floats and length-prefixed texts (7-bit groups, low first).
namespace nrbf {

class ByteWriter {
public:
    void Byte(std::uint8_t value) { bytes_.push_back(value); }
    void Int32(std::int32_t value);
    void Float(float value);
    void Text(std::string_view text);

    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

// What a reader throws when the stream is damaged; the message says where and why.
class StreamDamaged : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads from a span and never past it: every length is checked against the bytes that remain.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t Byte();
    std::int32_t Int32();
    float Float();
    // A view into the stream, valid as long as the stream's bytes are.
    std::string_view Text();

    std::size_t Offset() const { return at_; }
    std::size_t Remaining() const { return bytes_.size() - at_; }
    [[noreturn]] void Fail(const std::string& why) const;

private:
    std::span<const std::uint8_t> Take(std::size_t count);

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

}  // namespace nrbf
