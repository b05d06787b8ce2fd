#pragma once
// The member lists the reader accepts for each class of the store's record, and the look-up of a value type
// by one of its class names.
#include <array>
#include <optional>
#include <span>
#include <string>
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

// The bytes that follow a member count of `members.size()` in a good file: the names, the types and the
// types' details. As the lengths must be minimally encoded, a list reads without fault exactly when its
// bytes are these, so a good file's lists are matched whole and only a bad one is read member by member.
inline std::string MemberBytes(std::span<const MemberShape> members) {
    std::string bytes;
    auto text = [&bytes](std::string_view text) {
        size_t length = text.size();
        for (; length >= 0x80; length >>= 7) bytes += static_cast<char>(length | 0x80);
        bytes += static_cast<char>(length);
        bytes += text;
    };
    for (const MemberShape& member : members) text(member.name);
    for (const MemberShape& member : members) bytes += static_cast<char>(member.type);
    for (const MemberShape& member : members) {
        if (member.type == BinaryType::Primitive) bytes += static_cast<char>(member.primitive);
        if (member.type == BinaryType::SystemClass) text(member.className);
    }
    return bytes;
}

// MemberBytes of each prefix of `shape`, by its length.
template <size_t N>
std::array<std::string, N + 1> MemberBytesByCount(const std::array<MemberShape, N>& shape) {
    std::array<std::string, N + 1> bytes;
    for (size_t count = 0; count <= N; ++count) bytes[count] = MemberBytes(std::span(shape).first(count));
    return bytes;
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
