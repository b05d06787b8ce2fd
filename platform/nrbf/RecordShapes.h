#pragma once
// The member lists the reader accepts for each class of the store's record, and the look-up of a value type
// by one of its class names.
#include <array>
#include <optional>
#include <string_view>

#include "platform/nrbf/Format.h"

namespace nrbf {

// One member of a class record: its name, its type and the type's detail.
struct MemberShape {
    std::string_view name;
    BinaryType type;
    PrimitiveType primitive = PrimitiveType::Int32;  // for Primitive members
    std::string_view className = {};                 // for SystemClass members
};

// The dictionary's members; the last only once it has held an entry.
inline std::array<MemberShape, 4> DictionaryMembers(ValueKind kind) {
    return {MemberShape{kDictionaryMembers[0], BinaryType::Primitive},
            MemberShape{kDictionaryMembers[1], BinaryType::SystemClass, PrimitiveType::Int32, kComparerClass},
            MemberShape{kDictionaryMembers[2], BinaryType::Primitive},
            MemberShape{kDictionaryMembers[3], BinaryType::SystemClass, PrimitiveType::Int32, NamesOf(kind).pairArray}};
}

inline std::array<MemberShape, 2> EntryMembers(ValueKind kind) {
    const KindNames& names = NamesOf(kind);
    return {MemberShape{kPairMembers[0], BinaryType::String},
            MemberShape{kPairMembers[1], names.valueType, names.primitive}};
}

inline std::array<MemberShape, kKindCount> RootMembers() {
    std::array<MemberShape, kKindCount> members;
    for (size_t i = 0; i < kKindCount; ++i) {
        members[i] = MemberShape{kKinds[i].member, BinaryType::SystemClass, PrimitiveType::Int32, kKinds[i].dictionary};
    }
    return members;
}

// The value type whose `field` name is `name`.
template <class Names>
std::optional<ValueKind> FindKind(std::string_view name, Names KindNames::*field) {
    for (size_t i = 0; i < kKindCount; ++i) {
        if (kKinds[i].*field == name) return static_cast<ValueKind>(i);
    }
    return std::nullopt;
}

}  // namespace nrbf
