/*
 * Turns the raw code bytes of the stream into readable words. The three naming functions use a
 * code as the index into a table and fall back to its hexadecimal form when it lies past the
 * table's end or, for records and primitives, on an empty slot, so any byte gets a text.
 */
#include "platform/nrbf/RecordNames.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace nrbf {
namespace {

// The position is the record code, so the three empty names must stay: they hold codes 18 to 20
// and keep the last two names at 21 and 22.
constexpr std::array<std::string_view, 23> kRecords = {
    "SerializedStreamHeader",
    "ClassWithId",
    "SystemClassWithMembers",
    "ClassWithMembers",
    "SystemClassWithMembersAndTypes",
    "ClassWithMembersAndTypes",
    "BinaryObjectString",
    "BinaryArray",
    "MemberPrimitiveTyped",
    "MemberReference",
    "ObjectNull",
    "MessageEnd",
    "BinaryLibrary",
    "ObjectNullMultiple256",
    "ObjectNullMultiple",
    "ArraySinglePrimitive",
    "ArraySingleObject",
    "ArraySingleString",
    "",
    "",
    "",
    "BinaryMethodCall",
    "BinaryMethodReturn",
};

constexpr std::array<std::string_view, 8> kTypes = {"Primitive", "String",      "Object",      "SystemClass",
                                                    "Class",     "ObjectArray", "StringArray", "PrimitiveArray"};

// Also indexed by code; 0 and 4 have no name here.
constexpr std::array<std::string_view, 19> kPrimitives = {
    "",      "Boolean", "Byte",     "Char",     "",       "Decimal", "Double", "Int16", "Int32", "Int64",
    "SByte", "Single",  "TimeSpan", "DateTime", "UInt16", "UInt32",  "UInt64", "Null",  "String"};

std::string Hex(uint8_t code) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", code);
    return text;
}

}  // namespace

std::string RecordName(uint8_t kind) {
    if (kind < kRecords.size() && !kRecords[kind].empty()) {
        std::string_view name = kRecords[kind];
        // Picks the article by the first letter, as in "an ObjectNull record" and "a BinaryArray
        // record".
        bool vowel = name.find_first_of("AEIOU") == 0;
        return std::string(vowel ? "an " : "a ") + std::string(name) + " record";
    }
    return "an unknown record (kind " + Hex(kind) + ")";
}

std::string BinaryTypeName(uint8_t type) {
    if (type < kTypes.size()) return std::string(kTypes[type]);
    return "unknown type " + Hex(type);
}

std::string PrimitiveName(uint8_t type) {
    if (type < kPrimitives.size() && !kPrimitives[type].empty()) return std::string(kPrimitives[type]);
    return "unknown primitive " + Hex(type);
}

}  // namespace nrbf
