#pragma once
// The record kinds, type codes and names of the binary object stream that the save file is, as far as the
// store's record uses them. Shared by the writer and the reader so that both spell every name the same way.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace nrbf {

enum class RecordKind : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

enum class BinaryType : uint8_t { Primitive = 0, String = 1, Object = 2, SystemClass = 3, Class = 4 };

// None stands for a value that is not a primitive; the stream has no such code.
enum class PrimitiveType : uint8_t { None = 0, Boolean = 1, Int32 = 8, Int64 = 9, Single = 11 };

// The array record's shape code for a plain one-dimensional array.
inline constexpr uint8_t kSingleArray = 0;

// The five value types of the store, in file order.
enum class ValueKind : uint8_t { Float, Long, String, Bool, Int };
inline constexpr size_t kKindCount = 5;

struct KindNames {
    std::string_view word;        // the type's word in dumps and operation lists
    std::string_view member;      // the root record's member holding the dictionary
    std::string_view dictionary;  // the dictionary's class
    std::string_view pair;        // the class of its entries
    std::string_view pairArray;   // the class of the entry array
    BinaryType valueType;
    PrimitiveType primitive;
};

#define DE_NRBF_MSCORLIB ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089"
#define DE_NRBF_STRING "[System.String" DE_NRBF_MSCORLIB "]"
#define DE_NRBF_KIND(word, member, type, valueType, primitive)                                                        \
    KindNames {                                                                                                       \
        word, member, "System.Collections.Generic.Dictionary`2[" DE_NRBF_STRING ",[" type DE_NRBF_MSCORLIB "]]",      \
            "System.Collections.Generic.KeyValuePair`2[" DE_NRBF_STRING ",[" type DE_NRBF_MSCORLIB "]]",              \
            "System.Collections.Generic.KeyValuePair`2[" DE_NRBF_STRING ",[" type DE_NRBF_MSCORLIB "]][]", valueType, \
            primitive                                                                                                 \
    }

inline constexpr std::array<KindNames, kKindCount> kKinds = {
    DE_NRBF_KIND("float", "FloatValues", "System.Single", BinaryType::Primitive, PrimitiveType::Single),
    DE_NRBF_KIND("long", "LongValues", "System.Int64", BinaryType::Primitive, PrimitiveType::Int64),
    DE_NRBF_KIND("string", "StringValues", "System.String", BinaryType::String, PrimitiveType::None),
    DE_NRBF_KIND("bool", "BoolValues", "System.Boolean", BinaryType::Primitive, PrimitiveType::Boolean),
    DE_NRBF_KIND("int", "IntValues", "System.Int32", BinaryType::Primitive, PrimitiveType::Int32),
};

inline constexpr std::string_view kComparerClass =
    "System.Collections.Generic.GenericEqualityComparer`1[" DE_NRBF_STRING "]";

#undef DE_NRBF_KIND
#undef DE_NRBF_STRING
#undef DE_NRBF_MSCORLIB

inline constexpr std::string_view kLibraryName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view kRootClass = "DataHelper+Data";

// The dictionary's members; the last is present only once the dictionary has held an entry.
inline constexpr std::array<std::string_view, 4> kDictionaryMembers = {"Version", "Comparer", "HashSize",
                                                                       "KeyValuePairs"};
inline constexpr std::array<std::string_view, 2> kPairMembers = {"key", "value"};

// The stream header's fixed fields: no header objects, format version 1.0.
inline constexpr int32_t kNoHeaderId = -1;
inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;

template <class V>
constexpr ValueKind KindOf();
template <>
constexpr ValueKind KindOf<float>() {
    return ValueKind::Float;
}
template <>
constexpr ValueKind KindOf<int64_t>() {
    return ValueKind::Long;
}
template <>
constexpr ValueKind KindOf<std::string>() {
    return ValueKind::String;
}
template <>
constexpr ValueKind KindOf<bool>() {
    return ValueKind::Bool;
}
template <>
constexpr ValueKind KindOf<int32_t>() {
    return ValueKind::Int;
}

inline constexpr const KindNames& NamesOf(ValueKind kind) { return kKinds[static_cast<size_t>(kind)]; }

// Calls `f` with std::type_identity of the value type that `kind` names.
template <class F>
decltype(auto) WithKind(ValueKind kind, F&& f) {
    switch (kind) {
        case ValueKind::Float:
            return f(std::type_identity<float>{});
        case ValueKind::Long:
            return f(std::type_identity<int64_t>{});
        case ValueKind::String:
            return f(std::type_identity<std::string>{});
        case ValueKind::Bool:
            return f(std::type_identity<bool>{});
        case ValueKind::Int:
            break;
    }
    return f(std::type_identity<int32_t>{});
}

}  // namespace nrbf
