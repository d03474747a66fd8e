#include "game/persistence/DorvelDataReader.h"

#include <array>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "game/persistence/DorvelDataMembers.h"
#include "game/persistence/NrbfBytes.h"
#include "game/persistence/NrbfFormat.h"
#include "game/persistence/NrbfMemberTypes.h"

namespace {

using namespace nrbf;

constexpr std::size_t kNotOurs = kDorvelMembers.size();

// A value as the stream holds it; the alternatives follow the order of kMemberTypes.
using StreamValue = std::variant<std::int32_t, float, bool, std::optional<std::string_view>>;

struct StreamMember {
    std::string_view Name;
    std::size_t Kind = 0;  // index into kMemberTypes
    std::size_t Ours = kNotOurs;
};

std::size_t OurMemberNamed(std::string_view name) {
    static const auto byName = [] {
        std::unordered_map<std::string_view, std::size_t> map;
        for (std::size_t i = 0; i < kDorvelMembers.size(); ++i) map.emplace(kDorvelMembers[i].Name, i);
        return map;
    }();
    const auto found = byName.find(name);
    return found == byName.end() ? kNotOurs : found->second;
}

void ReadHeader(ByteReader& in) {
    if (in.Byte() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) in.Fail("no stream header");
    in.Int32();  // root id
    in.Int32();  // header id
    const std::int32_t major = in.Int32();
    const std::int32_t minor = in.Int32();
    if (major != kMajorVersion || minor != kMinorVersion) in.Fail("an unknown format version");
}

// Libraries name the code that wrote the stream; which one does not matter here.
void SkipLibrariesToTheClass(ByteReader& in) {
    for (;;) {
        const std::uint8_t type = in.Byte();
        if (type == static_cast<std::uint8_t>(RecordType::ClassWithMembersAndTypes)) return;
        if (type != static_cast<std::uint8_t>(RecordType::BinaryLibrary))
            in.Fail("record type " + std::to_string(type) + " where the record class was expected");
        in.Int32();
        in.Text();
    }
}

std::size_t KindOf(ByteReader& in, BinaryType binary, PrimitiveType primitive, std::string_view name) {
    const MemberType type{binary, binary == BinaryType::Primitive ? primitive : PrimitiveType{}};
    for (std::size_t kind = 0; kind < std::size(kMemberTypes); ++kind)
        if (kMemberTypes[kind] == type) return kind;
    in.Fail("member " + std::string(name) + " has a type no save uses");
}

std::vector<StreamMember> ReadClass(ByteReader& in) {
    in.Int32();  // object id
    if (in.Text() != "DorvelData") in.Fail("the record is not a DorvelData");
    const std::int32_t count = in.Int32();
    // Every member takes at least a name length, a type byte and a one-byte value.
    if (count < 0 || static_cast<std::size_t>(count) > in.Remaining() / 3) in.Fail("an impossible member count");
    std::vector<StreamMember> members(static_cast<std::size_t>(count));
    for (StreamMember& m : members) m.Name = in.Text();
    std::vector<BinaryType> binaryTypes;
    binaryTypes.reserve(members.size());
    for (std::size_t i = 0; i < members.size(); ++i) binaryTypes.push_back(static_cast<BinaryType>(in.Byte()));
    std::array<bool, kDorvelMembers.size()> seen{};
    for (std::size_t i = 0; i < members.size(); ++i) {
        StreamMember& m = members[i];
        const BinaryType binary = binaryTypes[i];
        const auto primitive =
            binary == BinaryType::Primitive ? static_cast<PrimitiveType>(in.Byte()) : PrimitiveType{};
        m.Kind = KindOf(in, binary, primitive, m.Name);
        m.Ours = OurMemberNamed(m.Name);
        if (m.Ours == kNotOurs) continue;
        if (seen[m.Ours]) in.Fail("member " + std::string(m.Name) + " appears twice");
        seen[m.Ours] = true;
        if (m.Kind != kDorvelMembers[m.Ours].Field.index())
            in.Fail("member " + std::string(m.Name) + " has the wrong type");
    }
    for (std::size_t i = 0; i < seen.size(); ++i)
        if (!seen[i]) in.Fail("member " + std::string(kDorvelMembers[i].Name) + " is missing");
    in.Int32();  // library id
    return members;
}

// Member values, with the strings met so far so that later members can refer back to them.
class ValueReader {
public:
    explicit ValueReader(ByteReader& in) : in_(in) {}

    StreamValue Read(std::size_t kind) {
        switch (kind) {
            case 0:
                return in_.Int32();
            case 1:
                return in_.Float();
            case 2:
                return in_.Byte() != 0;
            default:
                return Text();
        }
    }

private:
    std::optional<std::string_view> Text() {
        const auto type = static_cast<RecordType>(in_.Byte());
        if (type == RecordType::ObjectNull) return std::nullopt;
        const std::int32_t id = in_.Int32();
        if (type == RecordType::BinaryObjectString) {
            const std::string_view text = in_.Text();
            if (!strings_.emplace(id, text).second) in_.Fail("string id " + std::to_string(id) + " is used twice");
            return text;
        }
        if (type == RecordType::MemberReference) {
            const auto found = strings_.find(id);
            if (found == strings_.end()) in_.Fail("a reference to no string met before");
            return found->second;
        }
        in_.Fail("record type " + std::to_string(static_cast<int>(type)) + " where a text was expected");
    }

    ByteReader& in_;
    std::unordered_map<std::int32_t, std::string_view> strings_;
};

void Assign(DorvelData& record, const DorvelMemberField& field, const StreamValue& value) {
    std::visit(
        [&](auto member) {
            auto& target = record.*member;
            using Target = std::remove_cvref_t<decltype(target)>;
            if constexpr (std::is_same_v<Target, std::optional<std::string>>) {
                const auto& text = std::get<std::optional<std::string_view>>(value);
                target = text ? std::optional<std::string>(*text) : std::nullopt;
            } else {
                target = std::get<Target>(value);
            }
        },
        field);
}

DorvelData ReadRecord(ByteReader& in) {
    ReadHeader(in);
    SkipLibrariesToTheClass(in);
    const std::vector<StreamMember> members = ReadClass(in);
    DorvelData record;
    ValueReader values(in);
    for (const StreamMember& m : members) {
        const StreamValue value = values.Read(m.Kind);
        if (m.Ours != kNotOurs) Assign(record, kDorvelMembers[m.Ours].Field, value);
    }
    if (in.Byte() != static_cast<std::uint8_t>(RecordType::MessageEnd)) in.Fail("no end record after the values");
    return record;
}

}  // namespace

DorvelDataRead ReadDorvelData(std::span<const std::uint8_t> bytes) {
    ByteReader in(bytes);
    try {
        return {ReadRecord(in), {}};
    } catch (const StreamDamaged& damaged) {
        return {std::nullopt, damaged.what()};
    }
}
