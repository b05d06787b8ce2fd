// The daily reward's stored moment: the one form we write and the forms we read.
#include <gtest/gtest.h>

#include "collectors/RewardTimeText.h"

namespace {

// Checks the conversion between a moment and its stored text, and the text form of a time span.
// Writing has one fixed form, while reading accepts several and returns an empty optional for
// anything else. At() builds a moment with zero milliseconds, because the text carries whole
// seconds only.
engine::DateTime At(int y, int mo, int d, int h, int mi, int s) { return {y, mo, d, h, mi, s, 0}; }

}  // namespace

TEST(RewardTimeText, WritesMonthDayYearOnATwentyFourHourClock) {
    EXPECT_EQ(FormatRewardTime(At(2026, 12, 22, 23, 35, 10)), "12/22/2026 23:35:10");
    EXPECT_EQ(FormatRewardTime(At(2026, 1, 5, 9, 5, 3)), "01/05/2026 09:05:03");
}

TEST(RewardTimeText, ReadsTheFixedTheUsAndTheRussianForms) {
    struct Case {
        const char* text;
        engine::DateTime expected;
    };
    // The separator decides the order: slashes put the month first, dots the day. With AM or PM,
    // hour 12 wraps: 12:05:03 AM is 00:05:03 and 12:05:03 PM stays 12:05:03.
    const Case cases[] = {
        {"12/22/2026 23:35:10", At(2026, 12, 22, 23, 35, 10)},
        {"12/22/2026 11:35:10 PM", At(2026, 12, 22, 23, 35, 10)},
        {"22.12.2026 23:35:10", At(2026, 12, 22, 23, 35, 10)},
        {"1/5/2026 9:05:03 AM", At(2026, 1, 5, 9, 5, 3)},
        {"1/5/2026 12:05:03 AM", At(2026, 1, 5, 0, 5, 3)},
        {"1/5/2026 12:05:03 PM", At(2026, 1, 5, 12, 5, 3)},
        {"1/5/2026 12:05:03\xE2\x80\xAFPM", At(2026, 1, 5, 12, 5, 3)},  // narrow no-break space
        {"5.1.2026 0:05:03", At(2026, 1, 5, 0, 5, 3)},
        {"02/29/2028 00:00:00", At(2028, 2, 29, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = ParseRewardTime(c.text);
        // Ends the test on a failed parse, before the empty optional would be dereferenced.
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, c.expected);
    }
}

TEST(RewardTimeText, RoundTripsWhatItWrites) {
    const engine::DateTime t = At(2031, 7, 4, 0, 0, 59);
    EXPECT_EQ(ParseRewardTime(FormatRewardTime(t)), t);
}

TEST(RewardTimeText, RefusesOtherTextsAndImpossibleMoments) {
    // Near misses of the accepted forms: month 13, February 29 in a common year, hours 0 and 13 on
    // a twelve-hour clock, a dotted date with PM, mixed separators, a two-digit year.
    for (const char* text :
         {"", "garbage", "2026-12-22 23:35:10", "2026-12-22T23:35:10", "13/22/2026 10:00:00", "22.12.2026 11:35:10 PM",
          "02/29/2026 10:00:00", "12/22/2026 24:00:00", "12/22/2026 13:00:00 PM", "12/22/2026 0:00:00 AM",
          "12/22/2026 23:35:10 XM", "12/22/26 23:35:10", "12/22/2026 23:35", "12/22/2026 23:35:10 extra",
          "12.22/2026 23:35:10", "12/22/2026 23:60:00"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseRewardTime(text).has_value());
    }
}

TEST(RewardTimeText, ShowsATimeSpanWithDaysAndFractionsWhenThereAreAny) {
    EXPECT_EQ(FormatTimeSpan((23 * 3600 + 55 * 60 + 30) * 1000LL), "23:55:30");
    // The argument is in milliseconds: 86400500 is one day and half a second. The fraction has
    // seven digits and is left out when zero, as the days are.
    EXPECT_EQ(FormatTimeSpan(86400500LL), "1.00:00:00.5000000");
    EXPECT_EQ(FormatTimeSpan(-3600000LL), "-01:00:00");
    EXPECT_EQ(FormatTimeSpan(0), "00:00:00");
}
