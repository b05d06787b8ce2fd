/*
 * Checks how whole numbers are written for the player in English and Russian. One table drives a
 * parameterised test that formats each value for both languages and for a code without a table of
 * its own, which must match the English text. Rows sit on both sides of the points where the style
 * changes, such as 9999 and 10000, and at the limits of the integer types. A separate test covers
 * the grouped form, which is never shortened.
 */
#include "localization/CompactNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "tests/support/ParamName.h"

namespace {

using localization::CompactNumber;

constexpr int kEnglish = 10;
constexpr int kRussian = 30;
constexpr int kOtherLanguage = 7;
// UTF-8 bytes of the no-break space, which Russian puts between digit groups and before the unit.
// It is joined with + because a hex escape takes in the hex digits that follow it: "\xA0" written
// directly before "000" would be read as one longer escape.
const std::string kNbsp = "\xC2\xA0";

struct NumberCase {
    const char* name;
    int64_t value;
    std::string english;
    std::string russian;
};

// GoogleTest finds this by argument lookup and prints the row's name in a failure instead of the
// struct's raw bytes.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class CompactNumberTable : public ::testing::TestWithParam<NumberCase> {};

TEST_P(CompactNumberTable, WritesBothLanguages) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(CompactNumber::Format(c.value, kEnglish), c.english);
    EXPECT_EQ(CompactNumber::Format(c.value, kRussian), c.russian);
    // A language the game has no table for reads numbers as English.
    EXPECT_EQ(CompactNumber::Format(c.value, kOtherLanguage), c.english);
}

// Short forms keep three digits and cut the rest: 9999999 gives 9.99M, not 10.0M, and 999999 stays
// 999K. Negative values are cut towards zero too, so -12345 gives -12.3K. The magnitude of
// Int64Min does not fit in int64_t, so its row fails if the sign is dropped by plain negation.
INSTANTIATE_TEST_SUITE_P(
    Values, CompactNumberTable,
    ::testing::Values(NumberCase{"Zero", 0, "0", "0"}, NumberCase{"Small", 999, "999", "999"},
                      NumberCase{"Thousand", 1000, "1,000", "1" + kNbsp + "000"},
                      NumberCase{"LastGrouped", 9999, "9,999", "9" + kNbsp + "999"},
                      NumberCase{"FirstShort", 10000, "10.0K", "10,0" + kNbsp + "тыс."},
                      NumberCase{"TwelveThousand", 12345, "12.3K", "12,3" + kNbsp + "тыс."},
                      NumberCase{"ThreeDigitThousands", 123456, "123K", "123" + kNbsp + "тыс."},
                      NumberCase{"JustBelowMillion", 999999, "999K", "999" + kNbsp + "тыс."},
                      NumberCase{"Million", 1000000, "1.00M", "1,00" + kNbsp + "млн"},
                      NumberCase{"Millions", 4567890, "4.56M", "4,56" + kNbsp + "млн"},
                      NumberCase{"CutNotRounded", 9999999, "9.99M", "9,99" + kNbsp + "млн"},
                      NumberCase{"Billions", 7890000000, "7.89B", "7,89" + kNbsp + "млрд"},
                      NumberCase{"Int32Max", std::numeric_limits<int32_t>::max(), "2.14B", "2,14" + kNbsp + "млрд"},
                      NumberCase{"Trillions", 45600000000000, "45.6T", "45,6" + kNbsp + "трлн"},
                      NumberCase{"Quadrillions", 999999999999999999, "999Qa", "999" + kNbsp + "квадрлн"},
                      NumberCase{"Int64Max", std::numeric_limits<int64_t>::max(), "9.22Qi", "9,22" + kNbsp + "квинтлн"},
                      NumberCase{"NegativeSmall", -9999, "-9,999", "-9" + kNbsp + "999"},
                      NumberCase{"NegativeShort", -12345, "-12.3K", "-12,3" + kNbsp + "тыс."},
                      NumberCase{"Int64Min", std::numeric_limits<int64_t>::min(), "-9.22Qi",
                                 "-9,22" + kNbsp + "квинтлн"}),
    [](const ::testing::TestParamInfo<NumberCase>& info) { return test_support::ParamName(info.param.name); });

// 2147483647 keeps its ten digits here, while Format shortens the same value to 2.14B. Three
// digits or fewer get no separator.
TEST(CompactNumberGrouped, KeepsEveryDigit) {
    EXPECT_EQ(CompactNumber::Grouped(2147483647, kEnglish), "2,147,483,647");
    EXPECT_EQ(CompactNumber::Grouped(1234567, kRussian), "1" + kNbsp + "234" + kNbsp + "567");
    EXPECT_EQ(CompactNumber::Grouped(100, kEnglish), "100");
}

}  // namespace
