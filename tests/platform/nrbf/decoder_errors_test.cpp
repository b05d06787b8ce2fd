// The reader takes untrusted bytes: every fault ends the read with a message and the byte where it lies.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/nrbf/Decoder.h"
#include "platform/nrbf/Encoder.h"
#include "tests/platform/nrbf/Fixtures.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Damages known good save files and checks what Decode makes of them. The table cases swap one
// byte pattern, located by FindOnce, and pin both the message and the offset of the error; the
// later tests cut out a record, try each shorter prefix of a file, and apply seeded random edits.
// A rejected input must give a message and an offset no further than the end of the input. An
// accepted one must come through Encode and Decode with the same data.
Bytes B(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Where `pattern` occurs in `bytes`, when it occurs exactly once.
std::optional<size_t> FindOnce(const Bytes& bytes, const Bytes& pattern) {
    auto it = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
    // The second search starts one byte after the first match rather than after its end, so
    // overlapping matches count as well: "aa" in "aaa" is found twice and gives nullopt.
    if (it == bytes.end() || std::search(it + 1, bytes.end(), pattern.begin(), pattern.end()) != bytes.end()) {
        return std::nullopt;
    }
    return static_cast<size_t>(it - bytes.begin());
}

// One edit to a fixture and the error it must cause. The patterns are std::string because they
// hold zero bytes, at which a plain C string would end.
struct BadInput {
    // This also becomes the name of the test case, so it must be unique and use only letters,
    // digits and underscores.
    const char* name;
    const char* fixture;
    std::string find;     // bytes of the fixture, found once...
    std::string replace;  // ...and replaced by these
    // Only a part of the message is matched, so its remaining words can change without breaking
    // the case.
    const char* fragment;
    // It is negative when the error lies before the pattern: -1 points at the length byte in front
    // of a matched name.
    int offset;  // of the error from the start of `find`
};

class BadInputs : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputs, EndTheReadWithAClearError) {
    const BadInput& c = GetParam();
    Bytes bytes = nrbf_test::FixtureBytes(c.fixture);
    std::optional<size_t> found = FindOnce(bytes, B(c.find));
    // A pattern found twice would leave it unclear which place the expected offset is counted
    // from, so the case stops here.
    ASSERT_TRUE(found.has_value()) << "the pattern is not in the fixture exactly once";
    size_t at = *found;
    // Erasing and then inserting lets the replacement differ in length. Bytes before `at` do not
    // move, so offsets counted from there hold in the damaged file too.
    bytes.erase(bytes.begin() + at, bytes.begin() + at + c.find.size());
    bytes.insert(bytes.begin() + at, c.replace.begin(), c.replace.end());
    nrbf::DecodeResult result = nrbf::Decode(bytes);
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error->message.find(c.fragment), std::string::npos) << result.error->message;
    // A negative offset is converted to size_t and the sum wraps round to the right place: 100
    // plus -1 gives 99.
    EXPECT_EQ(result.error->offset, at + c.offset) << result.error->message;
    // A failed read must hand out nothing of what it had decoded up to the fault.
    EXPECT_EQ(result.data, nrbf::SaveData{});
}

using S = std::string;
// The length is given because the literal contains zero bytes. The first four bytes are the
// little-endian int 125 and the fifth is the end record, hence the offset 4 in cases that damage
// or drop that record.
const S kEnd("\x7D\x00\x00\x00\x0B", 5);                        // small.dat's last int value and the end record
const S kHashSize3("\x09\x08\x00\x00\x00\x03\x00\x00\x00", 9);  // Comparer ref 8, HashSize 3

// Integers are little-endian: 63 00 00 00 is id 99, F4 01 00 00 is 500, EC FF FF FF is -20, and FF
// FF FF 7F is 2147483647. A string's length comes in groups of seven bits, so 8B 00 is another
// spelling of 11, with a zero group that adds nothing. Some literals are split, as in "\x0B"
// "COINS_COUNT", because a hex escape takes in each hex digit that follows and would swallow the
// C.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadInputs,
    ::testing::Values(
        BadInput{"NotASaveFile", "small", S("\x00\x01\x00\x00\x00\xFF", 6), "hello!", "the first record is an unknown",
                 0},
        BadInput{"UnknownRecordKind", "small", kEnd, S("\x7D\x00\x00\x00\x2A", 5), "unknown record (kind 0x2A)", 4},
        BadInput{"NullRecordAtTopLevel", "small", kEnd, S("\x7D\x00\x00\x00\x0A\x0B", 6), "ObjectNull record", 4},
        BadInput{"BytesAfterTheEnd", "small", kEnd, kEnd + "x", "1 bytes follow the end record", 5},
        BadInput{"MissingEnd", "small", kEnd, S("\x7D\x00\x00\x00", 4), "the end record is missing", 4},
        BadInput{"WrongVersion", "small", S("\xFF\xFF\xFF\xFF\x01", 5), S("\xFF\xFF\xFF\xFF\x02", 5),
                 "the major version is 2, expected 1", 4},
        BadInput{"WrongLibrary", "small", "Assembly-CSharp", "Assembly-CSharq", "the library name", -1},
        BadInput{"WrongRootClass", "small", "DataHelper+Data", "DataHelper+Date", "the root class", -1},
        BadInput{"WrongMemberName", "small", "FloatValues", "FloatValuez", "a member name of DataHelper+Data", -1},
        BadInput{"WrongMemberType", "small", S("\x05value\x01\x00\x0B", 9), S("\x05value\x01\x01\x0B", 9),
                 "value is of type String, expected Primitive", 7},
        BadInput{"WrongPrimitive", "small", S("\x05value\x01\x00\x0B", 9), S("\x05value\x01\x00\x08", 9),
                 "is Int32, expected Single", 8},
        BadInput{"DuplicateId", "small", S("\x04\x04\x00\x00\x00\xE1", 6), S("\x04\x03\x00\x00\x00\xE1", 6),
                 "id 3 is defined twice", 1},
        BadInput{"DanglingDictionary", "small", S("\x09\x07\x00\x00\x00\x04", 6), S("\x09\x63\x00\x00\x00\x04", 6),
                 "IntValues refers to id 99, which no record defines", 0},
        BadInput{"WrongKindOfObject", "small", S("\x09\x08\x00\x00\x00\x03\x00\x00\x00\x09\x09", 11),
                 S("\x09\x09\x00\x00\x00\x03\x00\x00\x00\x09\x09", 11),
                 "which is the float entry array, not a comparer", 0},
        BadInput{"NullKey", "small", S("\x06\x1C\x00\x00\x00\x0B", 6) + "COINS_COUNT", "\x0A", "key is null", 0},
        BadInput{"StringPastTheEnd", "small",
                 "\x0B"
                 "COINS_COUNT",
                 "\x7F"
                 "COINS_COUNT",
                 "claims 127 bytes but only 16 are left", 0},
        BadInput{"OverlongLength", "small",
                 "\x0B"
                 "COINS_COUNT",
                 S("\x8B\x00", 2) + "COINS_COUNT", "needless zero group", 0},
        BadInput{"InvalidUtf8", "small", "COINS_COUNT",
                 "COINS\xFF"
                 "COUNT",
                 "not valid UTF-8", -1},
        BadInput{"BoolNotZeroOrOne", "small", S("GOLD\x01\x07", 6), S("GOLD\x02\x07", 6), "neither 0 nor 1", 4},
        BadInput{"HugeArray", "small", S("\x07\x11\x00\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00", 14),
                 S("\x07\x11\x00\x00\x00\x00\x01\x00\x00\x00\xFF\xFF\xFF\x7F", 14), "the array claims 2147483647", 10},
        BadInput{"NegativeArray", "small", S("\x07\x11\x00\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00", 14),
                 S("\x07\x11\x00\x00\x00\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF", 14), "is negative", 10},
        BadInput{"HugeId", "small", S("\x07\x11\x00\x00\x00", 5), S("\x07\xFF\xFF\xFF\x7F", 5), "too large", 1},
        BadInput{"EmptyDictionaryHasBuckets", "empty", S("\x09\x08\x00\x00\x00\x00\x00\x00\x00\x04\x04", 11),
                 S("\x09\x08\x00\x00\x00\x03\x00\x00\x00\x04\x04", 11), "needs a KeyValuePairs member", 5},
        BadInput{"MoreEntriesThanBuckets", "shared-strings", S("\x07\x00\x00\x00\x09\x0D", 6),
                 S("\x03\x00\x00\x00\x09\x0D", 6), "is less than its 4 entries", 0},
        BadInput{"DuplicateKey", "shared-strings", S("\x1D\x00\x00\x00\x01W", 6), S("\x1D\x00\x00\x00\x01V", 6),
                 "the key \"V\" appears twice in StringValues", -1},
        BadInput{"DanglingString", "shared-strings", S("\x09\x13\x00\x00\x00\x02\x00", 7),
                 S("\x09\xF4\x01\x00\x00\x02\x00", 7), "refers to id 500, which no earlier record defines", 1},
        BadInput{"WrongEntryClassId", "edge", S("\x01\xE0\xFF\xFF\xFF\xEE\xFF\xFF\xFF", 9),
                 S("\x01\xE0\xFF\xFF\xFF\xEC\xFF\xFF\xFF", 9), "is -20, expected -18", 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MissingDictionary, IsADanglingReference) {
    Bytes bytes = nrbf_test::FixtureBytes("empty");
    // The cut runs from the start of the record with id 7 to the start of the one with id 8. The
    // reference to 7 stays in the file, so the error must come from resolving it.
    std::optional<size_t> start = FindOnce(bytes, B(S("\x04\x07\x00\x00\x00", 5)));
    std::optional<size_t> end = FindOnce(bytes, B(S("\x04\x08\x00\x00\x00", 5)));
    ASSERT_TRUE(start && end);
    bytes.erase(bytes.begin() + *start, bytes.begin() + *end);
    nrbf::DecodeResult result = nrbf::Decode(bytes);
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error->message.find("IntValues refers to id 7, which no record defines"), std::string::npos)
        << result.error->message;
}

TEST(Truncation, EveryPrefixOfAFileIsACleanError) {
    Bytes bytes = nrbf_test::FixtureBytes("small");
    // The range starts with empty input and stops one byte short of the whole file, which is valid
    // and would not fail.
    for (size_t size = 0; size < bytes.size(); ++size) {
        nrbf::DecodeResult result = nrbf::Decode(std::span(bytes.data(), size));
        ASSERT_FALSE(result.ok()) << size;
        EXPECT_FALSE(result.error->message.empty());
        // The offset may equal the size, since a fault can be the byte missing just past the end.
        EXPECT_LE(result.error->offset, size);
    }
}

// The bytes are taken by value, so the caller's copy stays whole. It makes one to three edits,
// each of a kind picked at random.
Bytes Mutate(Bytes bytes, std::mt19937& random) {
    int edits = 1 + static_cast<int>(random() % 3);
    // Earlier edits can erase the last byte, and the modulo below would then divide by zero, so
    // the loop stops on an empty buffer.
    for (int i = 0; i < edits && !bytes.empty(); ++i) {
        size_t at = random() % bytes.size();
        switch (random() % 4) {
            case 0:
                // Flipping a bit is sure to change the byte, while the next case may draw the
                // value already there.
                bytes[at] ^= static_cast<uint8_t>(1u << (random() % 8));
                break;
            case 1:
                bytes[at] = static_cast<uint8_t>(random());
                break;
            case 2:
                // One to four copies of a single byte go in before an existing one, so this never
                // appends at the very end.
                bytes.insert(bytes.begin() + at, 1 + random() % 4, static_cast<uint8_t>(random()));
                break;
            default:
                // This removes one to four bytes, cut off at the end: with size 10, position 8 and
                // a draw of 3, the end would be 12 and is held to 10, so two bytes go.
                bytes.erase(bytes.begin() + at, bytes.begin() + std::min(bytes.size(), at + 1 + random() % 4));
        }
    }
    return bytes;
}

// Whatever the damage, the read either fails cleanly or yields data that writes and reads back the same.
TEST(Mutation, DamagedFilesFailCleanlyOrReadConsistently) {
    // The fixed seed repeats the same damage on each run, so a failure can be reproduced.
    std::mt19937 random(20261222);
    int accepted = 0;
    for (std::string_view fixture : nrbf_test::kFixtures) {
        Bytes original = nrbf_test::FixtureBytes(fixture);
        for (int round = 0; round < 1500; ++round) {
            // Each round starts from the undamaged fixture, so a file never carries more than one
            // round's edits.
            Bytes damaged = Mutate(original, random);
            nrbf::DecodeResult result = nrbf::Decode(damaged);
            if (!result.ok()) {
                ASSERT_FALSE(result.error->message.empty());
                ASSERT_LE(result.error->offset, damaged.size());
                continue;
            }
            ++accepted;
            // The data is compared rather than the bytes, because a file the reader accepts may be
            // laid out differently from what Encode writes.
            nrbf::DecodeResult again = nrbf::Decode(nrbf::Encode(result.data));
            ASSERT_TRUE(again.ok()) << again.error->ToString();
            ASSERT_EQ(again.data, result.data);
        }
    }
    // Value bytes can change without breaking the shape, so some damaged files must still read.
    EXPECT_GT(accepted, 0);
}

}  // namespace
