#pragma once
#include <cstdint>

// The codes of the .NET binary serialisation format that a save stream uses.
namespace nrbf {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0x00,
    ClassWithMembersAndTypes = 0x05,
    BinaryObjectString = 0x06,
    MemberReference = 0x09,
    ObjectNull = 0x0A,
    MessageEnd = 0x0B,
    BinaryLibrary = 0x0C,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
};

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Int32 = 8,
    Single = 11,
};

inline constexpr std::int32_t kRootId = 1;
inline constexpr std::int32_t kHeaderId = -1;
inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;

}  // namespace nrbf
