#include "game/persistence/DorvelDataWriter.h"

#include <type_traits>

#include "game/persistence/DorvelDataMembers.h"
#include "game/persistence/NrbfBytes.h"
#include "game/persistence/NrbfFormat.h"
#include "game/persistence/NrbfMemberTypes.h"

namespace {

using namespace nrbf;

constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kRecordObjectId = 1;
constexpr std::int32_t kFirstStringId = 3;

void Record(ByteWriter& out, RecordType type) { out.Byte(static_cast<std::uint8_t>(type)); }

void WriteHeader(ByteWriter& out) {
    Record(out, RecordType::SerializedStreamHeader);
    out.Int32(kRootId);
    out.Int32(kHeaderId);
    out.Int32(kMajorVersion);
    out.Int32(kMinorVersion);
}

void WriteLibrary(ByteWriter& out) {
    Record(out, RecordType::BinaryLibrary);
    out.Int32(kLibraryId);
    out.Text(kDorvelLibraryName);
}

void WriteClass(ByteWriter& out) {
    Record(out, RecordType::ClassWithMembersAndTypes);
    out.Int32(kRecordObjectId);
    out.Text("DorvelData");
    out.Int32(static_cast<std::int32_t>(kDorvelMembers.size()));
    for (const DorvelMember& m : kDorvelMembers) out.Text(m.Name);
    for (const DorvelMember& m : kDorvelMembers) out.Byte(static_cast<std::uint8_t>(TypeOf(m.Field).Binary));
    for (const DorvelMember& m : kDorvelMembers)
        if (const MemberType type = TypeOf(m.Field); type.Binary == BinaryType::Primitive)
            out.Byte(static_cast<std::uint8_t>(type.Primitive));
    out.Int32(kLibraryId);
}

void WriteValues(ByteWriter& out, const DorvelData& record) {
    std::int32_t nextStringId = kFirstStringId;
    for (const DorvelMember& m : kDorvelMembers) {
        std::visit(
            [&](auto field) {
                const auto& value = record.*field;
                using Value = std::remove_cvref_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, std::int32_t>) {
                    out.Int32(value);
                } else if constexpr (std::is_same_v<Value, float>) {
                    out.Float(value);
                } else if constexpr (std::is_same_v<Value, bool>) {
                    out.Byte(value ? 1 : 0);
                } else if (!value) {
                    Record(out, RecordType::ObjectNull);
                } else {
                    Record(out, RecordType::BinaryObjectString);
                    out.Int32(nextStringId++);
                    out.Text(*value);
                }
            },
            m.Field);
    }
}

}  // namespace

std::vector<std::uint8_t> WriteDorvelData(const DorvelData& record) {
    ByteWriter out;
    WriteHeader(out);
    WriteLibrary(out);
    WriteClass(out);
    WriteValues(out, record);
    Record(out, RecordType::MessageEnd);
    return out.Take();
}
