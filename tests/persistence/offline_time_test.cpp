/*
 * Checks how the clock turns into Unix seconds, into the float stamped by a save, and into whole
 * minutes away. Near 1,700,000,000 neighbouring floats are 128 apart, so both ends of an interval
 * are rounded before they are subtracted. The expected minutes therefore differ from exact
 * arithmetic on purpose.
 */
#include <gtest/gtest.h>

#include <limits>

#include "StoreRun.h"
#include "context/CommonUtils.h"
#include "gameplay/EggHelper.h"
#include "persistence/CONS.h"

namespace {

class OfflineTimeTest : public StoreRun {};

TEST_F(OfflineTimeTest, MinutesComeInStepsOfTheFloatsRounding) {
    struct Case {
        const char* name;
        float stored;  // 0 means nothing stored
        double now;
        int minutes;
    };
    // In the 59 s case 1700000063 is stored as 1700000000 and 1700000122 rounds to 1700000128, so
    // 128 s give 2 minutes. Set back by 10000 s, the clock rounds to 9984 s before the stored
    // time: -166.4, cut to -166. In the last case, rounding 191.99 up to 192 would reach the next
    // float, 256 s, and give 4.
    const Case cases[] = {
        {"nothing stored", 0.0f, 1700000127, 0},
        {"127 s rounds up to one 128-s step", 1700000000.0f, 1700000127, 2},
        {"59 s across a rounding boundary", float(1700000063), 1700000063 + 59, 2},
        {"63 s inside one step", float(1700000000), 1700000063, 0},
        {"one day", 1700000000.0f, 1700000000 + 86400, 1440},
        {"clock set back", 1700000000.0f, 1699990000, -166},
        {"a fraction of a second is dropped first", 1700000000.0f, 1700000191.99, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Launch(c.now);
        if (c.stored != 0.0f) store().SetFloat(CONS::PAUSE_QUIT_TIME, c.stored);
        EXPECT_EQ(EggHelper::GetOfflineTimeInMinutes(), c.minutes);
    }
}

TEST_F(OfflineTimeTest, AHandEditedSaveTimeCannotOverflowTheResult) {
    Launch();
    // The difference is far beyond an int, so the result must stop at the maximum, while NaN must
    // count as no time away.
    store().SetFloat(CONS::PAUSE_QUIT_TIME, -std::numeric_limits<float>::max());
    EXPECT_EQ(EggHelper::GetOfflineTimeInMinutes(), std::numeric_limits<int>::max());
    store().SetFloat(CONS::PAUSE_QUIT_TIME, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(EggHelper::GetOfflineTimeInMinutes(), 0);
}

TEST_F(OfflineTimeTest, UnixTimeTruncatesAndSaturatesOutsideTheInt) {
    // Truncation goes toward zero, so -0.5 gives 0 and -1.5 gives -1, where rounding down would
    // give -1 and -2.
    const struct {
        double utc;
        int seconds;
    } cases[] = {
        {1700000000.999, 1700000000},
        {-0.5, 0},
        {-1.5, -1},
        {2147483647.5, 2147483647},
        {2147483648.0 + 86400, std::numeric_limits<int>::max()},  // a day after 2038-01-19T03:14:08Z
        {-3e9, std::numeric_limits<int>::min()},
    };
    for (auto c : cases) {
        Launch(c.utc);
        EXPECT_EQ(CommonUtils::GetUnixTime(), c.seconds) << std::fixed << c.utc;
    }
}

TEST_F(OfflineTimeTest, TheSaveTimeIsStampedAsTheRoundedFloat) {
    Launch(1700000063);
    store().Save();
    EXPECT_EQ(store().GetFloat(CONS::PAUSE_QUIT_TIME), 1700000000.0f);
    engine().clock().Shift(59);
    EXPECT_EQ(EggHelper::GetOfflineTimeInMinutes(), 2);
}

}  // namespace
