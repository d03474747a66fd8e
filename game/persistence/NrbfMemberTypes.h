#pragma once
#include "game/persistence/DorvelDataMembers.h"
#include "game/persistence/NrbfFormat.h"

namespace nrbf {

// How the class record declares a member: a binary type, and for primitives their kind.
struct MemberType {
    BinaryType Binary;
    PrimitiveType Primitive;  // only for BinaryType::Primitive

    bool operator==(const MemberType&) const = default;
};

inline constexpr MemberType kInt32Member{BinaryType::Primitive, PrimitiveType::Int32};
inline constexpr MemberType kFloatMember{BinaryType::Primitive, PrimitiveType::Single};
inline constexpr MemberType kBoolMember{BinaryType::Primitive, PrimitiveType::Boolean};
inline constexpr MemberType kTextMember{BinaryType::String, PrimitiveType{}};

// The variant's alternatives are int32, float, bool and text, in that order.
inline constexpr MemberType kMemberTypes[] = {kInt32Member, kFloatMember, kBoolMember, kTextMember};

constexpr MemberType TypeOf(const DorvelMemberField& field) { return kMemberTypes[field.index()]; }

}  // namespace nrbf
