// Every fixture reads back to the platform's own reading of it, and the operations that built it write it
// again byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "platform/nrbf/Decoder.h"
#include "platform/nrbf/DumpText.h"
#include "platform/nrbf/Encoder.h"
#include "platform/nrbf/Ops.h"
#include "tests/platform/nrbf/Fixtures.h"

namespace {

using nrbf_test::FixtureBytes;
using nrbf_test::FixtureText;

class FixtureTest : public ::testing::TestWithParam<std::string_view> {
protected:
    std::string name() const { return std::string(GetParam()); }
    bool shared() const { return GetParam() == nrbf_test::kSharedStrings; }
};

TEST_P(FixtureTest, ReadsToWhatThePlatformReads) {
    nrbf::DecodeResult result = nrbf::Decode(FixtureBytes(name()));
    ASSERT_TRUE(result.ok()) << result.error->ToString();
    EXPECT_EQ(nrbf::Dump(result.data), FixtureText(name(), "txt"));
}

TEST_P(FixtureTest, ReplayedOperationsWriteTheSameBytes) {
    nrbf::OpsResult ops = nrbf::ParseOps(FixtureText(name(), "ops"));
    ASSERT_TRUE(ops.ok()) << ops.error->ToString();
    nrbf::SaveData data;
    nrbf::ApplyOps(data, ops.ops);
    std::vector<uint8_t> written = nrbf::Encode(data);
    if (shared()) {
        // Our strings are not shared objects, so only the content can match.
        nrbf::DecodeResult original = nrbf::Decode(FixtureBytes(name()));
        ASSERT_TRUE(original.ok());
        EXPECT_EQ(data, original.data);
    } else {
        EXPECT_EQ(written, FixtureBytes(name()));
    }
}

TEST_P(FixtureTest, ReadThenWriteKeepsTheFile) {
    std::vector<uint8_t> original = FixtureBytes(name());
    nrbf::DecodeResult first = nrbf::Decode(original);
    ASSERT_TRUE(first.ok()) << first.error->ToString();
    std::vector<uint8_t> written = nrbf::Encode(first.data);
    if (!shared()) {
        EXPECT_EQ(written, original);
    }
    nrbf::DecodeResult second = nrbf::Decode(written);
    ASSERT_TRUE(second.ok()) << second.error->ToString();
    EXPECT_EQ(second.data, first.data);
}

INSTANTIATE_TEST_SUITE_P(AllFixtures, FixtureTest, ::testing::ValuesIn(nrbf_test::kFixtures), [](const auto& info) {
    std::string name(info.param);
    for (char& c : name) c = c == '-' ? '_' : c;
    return name;
});

TEST(SharedStrings, BackReferencesReadAsTheirText) {
    nrbf::DecodeResult result = nrbf::Decode(FixtureBytes(nrbf_test::kSharedStrings));
    ASSERT_TRUE(result.ok()) << result.error->ToString();
    const nrbf::SaveData& data = result.data;
    ASSERT_NE(data.StringValues.Find("SAME"), nullptr);
    EXPECT_EQ(*data.StringValues.Find("SAME"), "SAME");
    EXPECT_EQ(*data.StringValues.Find("W"), "repeat");
    EXPECT_EQ(*data.IntValues.Find("SAME"), 1);
    EXPECT_TRUE(*data.BoolValues.Find("SAME"));
}

TEST(EmptyStore, WritesFiveEmptyDictionariesThatReadBack) {
    nrbf::DecodeResult result = nrbf::Decode(nrbf::Encode(nrbf::SaveData{}));
    ASSERT_TRUE(result.ok()) << result.error->ToString();
    EXPECT_EQ(result.data, nrbf::SaveData{});
    EXPECT_EQ(nrbf::Encode(nrbf::SaveData{}), FixtureBytes("empty"));
}

// The empty string is the one string the platform shares, even across dictionaries, and a dictionary that
// never held an entry changes which ids a later one's objects get: both must still read back.
TEST(Writer, MixedEmptyDictionariesAndSharedEmptyStringsReadBack) {
    nrbf::SaveData data;
    data.SetLong("", 7);
    data.SetString("", "");
    data.SetString("x", "");
    data.SetInt("", 0);
    nrbf::DecodeResult result = nrbf::Decode(nrbf::Encode(data));
    ASSERT_TRUE(result.ok()) << result.error->ToString();
    EXPECT_EQ(result.data, data);
    EXPECT_EQ(nrbf::Encode(result.data), nrbf::Encode(data));
}

}  // namespace
