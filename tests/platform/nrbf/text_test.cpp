// The dump's float and escape forms, and the operation lists the save tool replays.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "platform/nrbf/DumpText.h"
#include "platform/nrbf/Ops.h"
#include "tests/support/ParamName.h"

namespace {

// The input is held as raw bits so that NaN, negative zero and the smallest subnormal are given
// exactly, without passing through a decimal literal.
struct FloatCase {
    uint32_t bits;
    const char* text;
};

class FloatFormat : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatFormat, MatchesThePlatformsRoundTripForm) {
    EXPECT_EQ(nrbf::FormatFloat(std::bit_cast<float>(GetParam().bits)), GetParam().text);
}

// The neighbouring cases pin where the form changes. 12345678 needs eight digits and stays fixed,
// while 10000000 needs only one and becomes 1E+07. On the small side, 0.0001 stays fixed and
// 0.00001 becomes 1E-05.
INSTANTIATE_TEST_SUITE_P(
    Cases, FloatFormat,
    ::testing::Values(
        FloatCase{std::bit_cast<uint32_t>(1700000000.0f), "1.7E+09"},         // seven digits suffice
        FloatCase{std::bit_cast<uint32_t>(1766446208.0f), "1.76644621E+09"},  // nine needed
        FloatCase{std::bit_cast<uint32_t>(0.1f), "0.1"}, FloatCase{std::bit_cast<uint32_t>(-2.5f), "-2.5"},
        FloatCase{std::bit_cast<uint32_t>(803509.5625f), "803509.563"},  // a tie rounds away from 0
        FloatCase{std::bit_cast<uint32_t>(12345678.0f), "12345678"},     // fixed up to nine digits
        FloatCase{std::bit_cast<uint32_t>(1234567.0f), "1234567"},
        FloatCase{std::bit_cast<uint32_t>(10000000.0f), "1E+07"}, FloatCase{std::bit_cast<uint32_t>(0.0001f), "0.0001"},
        FloatCase{std::bit_cast<uint32_t>(0.00001f), "1E-05"}, FloatCase{0x7F7FFFFF, "3.40282347E+38"},
        FloatCase{0x00000001, "1.401298E-45"}, FloatCase{0x80000000, "-0"}, FloatCase{0x00000000, "0"},
        FloatCase{0xFFC00000, "NaN"}, FloatCase{0x7F800000, "Infinity"}, FloatCase{0xFF800000, "-Infinity"}),
    [](const auto& info) { return "Is" + test_support::NumberName(info.param.text); });

TEST(FloatFormat, EveryFormReadsBackAsTheSameFloat) {
    // Walks the positive finite floats from the smallest subnormal (bits 1) to just below infinity
    // (0x7F800000). The stride is 7919 * 13 = 102947, which gives about 20,800 samples over all
    // exponents in a short run.
    for (uint32_t bits = 1; bits < 0x7F800000; bits += 7919 * 13) {
        float value = std::bit_cast<float>(bits);
        std::optional<float> back = nrbf::ParseFloat(nrbf::FormatFloat(value));
        ASSERT_TRUE(back.has_value()) << nrbf::FormatFloat(value);
        // Compares bits rather than values, so a result that is off by one in the last place
        // fails.
        ASSERT_EQ(std::bit_cast<uint32_t>(*back), bits) << nrbf::FormatFloat(value);
    }
}

TEST(FloatParse, AcceptsDecimalsAndTheThreeWordsOnly) {
    EXPECT_EQ(std::bit_cast<uint32_t>(*nrbf::ParseFloat("NaN")), 0xFFC00000u);  // the platform's NaN
    EXPECT_EQ(std::bit_cast<uint32_t>(*nrbf::ParseFloat("-0")), 0x80000000u);
    // The smallest subnormal is about 1.4E-45 and 1E-45 is nearer to it than to zero, so it rounds
    // to bits 1. The 1e-50 below is too small even for that and reads as 0. Underflow is therefore
    // accepted, whereas overflow such as 3.5E+38 is refused.
    EXPECT_EQ(std::bit_cast<uint32_t>(*nrbf::ParseFloat("1E-45")), 1u);
    EXPECT_EQ(std::bit_cast<uint32_t>(*nrbf::ParseFloat("3.4028235E+38")), 0x7F7FFFFFu);
    EXPECT_EQ(*nrbf::ParseFloat("1766442475.0"), 1766442475.0f);
    EXPECT_EQ(*nrbf::ParseFloat("1e-50"), 0.0f);
    // The words are matched by case, so "inf", "nan" and "infinity" fail where "NaN" passes. A
    // leading plus, surrounding spaces, a decimal comma and an exponent without digits are refused
    // too.
    for (const char* bad : {"", "-", ".", "1e", "1e+", "+1", " 1", "1 ", "0x10", "inf", "nan", "1,5", "3.5E+38", "1e39",
                            "infinity", "--1"}) {
        EXPECT_FALSE(nrbf::ParseFloat(bad).has_value()) << bad;
    }
}

TEST(Escapes, RoundTripAndRejectUnknownEscapes) {
    // The text holds a real tab and a real newline, then two real backslashes followed by d and t.
    // The last pair matters: a backslash before t must be doubled, or it would read back as a tab.
    std::string text = "a\tb\nc\\d\\t";
    EXPECT_EQ(nrbf::EscapeText(text), "a\\tb\\nc\\\\d\\\\t");
    EXPECT_EQ(nrbf::UnescapeText(nrbf::EscapeText(text)), text);
    EXPECT_FALSE(nrbf::UnescapeText("a\\x").has_value());
    // A backslash at the very end has nothing to escape, so the whole text is refused rather than
    // the backslash being kept or dropped.
    EXPECT_FALSE(nrbf::UnescapeText("trailing\\").has_value());
}

TEST(Ops, ParsesEveryTypeAndAppliesWithTheStoresSetter) {
    // Seven lines give six operations, because the "intern" line is not counted as one. The last
    // line has no line break and still counts. The key written as backslash and t becomes a real
    // tab, which is what the lookup further down uses.
    nrbf::OpsResult result = nrbf::ParseOps(
        "intern\nint\tK\t1\nint\tK\t-2147483648\nlong\tL\t-9223372036854775808\nstring\t\\t\ta\\nb\n"
        "bool\tB\tfalse\nfloat\tF\t-0");
    ASSERT_TRUE(result.ok()) << result.error->ToString();
    ASSERT_EQ(result.ops.size(), 6u);
    nrbf::SaveData data;
    nrbf::ApplyOps(data, result.ops);
    EXPECT_EQ(*data.IntValues.Find("K"), INT32_MIN);
    // The version is checked as well as the value. The two writes to K must leave it at 3, so a
    // replay that skips the first write, as overwritten anyway, has to account for this number
    // too.
    EXPECT_EQ(data.IntValues.Version(), 3);
    EXPECT_EQ(*data.LongValues.Find("L"), INT64_MIN);
    EXPECT_EQ(*data.StringValues.Find("\t"), "a\nb");
    EXPECT_FALSE(*data.BoolValues.Find("B"));
    // Negative zero compares equal to zero, so only the sign bit shows that it survived.
    EXPECT_TRUE(std::signbit(*data.FloatValues.Find("F")));
}

// The expected line counts from 1, and the fragment is only a part of the message, so the rest of
// the wording may change.
struct BadOps {
    const char* name;
    const char* text;
    size_t line;
    const char* fragment;
};

class OpsErrors : public ::testing::TestWithParam<BadOps> {};

TEST_P(OpsErrors, NameTheLineAndTheFault) {
    nrbf::OpsResult result = nrbf::ParseOps(GetParam().text);
    ASSERT_FALSE(result.ok());
    // One bad line discards the whole list. In ThreeFieldsThenTwo the first line is good, yet no
    // operation may be handed back, so a caller cannot apply half a list.
    EXPECT_TRUE(result.ops.empty());
    EXPECT_EQ(result.error->line, GetParam().line);
    EXPECT_NE(result.error->message.find(GetParam().fragment), std::string::npos) << result.error->message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpsErrors,
    ::testing::Values(BadOps{"ThreeFieldsThenTwo", "int\tA\t1\nint\tB", 2, "TYPE<TAB>KEY<TAB>VALUE"},
                      BadOps{"FourFields", "int\tA\t1\t2", 1, "TYPE<TAB>KEY<TAB>VALUE"},
                      BadOps{"EmptyLine", "int\tA\t1\n\n", 2, "TYPE<TAB>KEY<TAB>VALUE"},
                      BadOps{"UnknownType", "double\tA\t1", 1, "unknown type \"double\""},
                      BadOps{"IntTooLarge", "int\tA\t2147483648", 1, "is not a valid int"},
                      BadOps{"IntWithAPoint", "int\tA\t1.0", 1, "is not a valid int"},
                      BadOps{"LongTooLarge", "long\tA\t9223372036854775808", 1, "is not a valid long"},
                      BadOps{"BoolCapitalised", "bool\tA\tTrue", 1, "is not a valid bool"},
                      BadOps{"FloatOutOfRange", "float\tA\t1e40", 1, "is not a valid float"},
                      BadOps{"BackslashInKey", "string\tA\\q\tv", 1, "the key has a backslash"},
                      BadOps{"BackslashEndsValue", "string\tA\tv\\", 1, "the value has a backslash"},
                      BadOps{"InvalidUtf8", "string\tA\t\xC3\x28", 1, "not valid UTF-8"},
                      BadOps{"OneFieldOnTheSecondLine", "int\tA\t1\nintern", 2, "TYPE<TAB>KEY<TAB>VALUE"}),
    test_support::ByName{});

}  // namespace
