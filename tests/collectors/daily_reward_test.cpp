// The diamonds wallet's daily reward: the rolling window, the stored text forms, and a text it cannot read.
#include "collectors/RewardTimeText.h"
#include "tests/collectors/CollectorsScene.h"

using namespace collectors_test;

namespace {

// Drives the daily diamond through the start steps: the wallet reads the last reward's time as
// text, compares it with the local clock and, when the reward is due, adds one diamond and stores
// the new time. Most tests put a text into the store between Build() and Start(), since that is
// when the wallet reads it. LocalNow() shifts the simulated UTC seconds by the local offset, so
// expected texts can be built in the same local time as the stored ones.
engine::DateTime LocalNow() { return engine::DateTime::FromUnixSeconds(int64_t(kUtcNow) + kLocalOffset); }

class DailyRewardTest : public CollectorsScene {
protected:
    void LastReward(const std::string& text) { store().SetString(CONS::LAST_DIAMONDS_REWARDED_TIME, text); }
    // The fallback text tells a missing entry from a stored one.
    std::string LastReward() { return store().GetString(CONS::LAST_DIAMONDS_REWARDED_TIME, "<absent>"); }
};

}  // namespace

TEST_F(DailyRewardTest, ANewPlayerGetsOneDiamondAtFirstStart) {
    Build();
    BusRecorder update({MessengerKeys::DiamondsUpdateUI}), rewarded({MessengerKeys::DiamondsDailyRewarded});
    Start();
    EXPECT_EQ(diamonds().GetDiamonds(), 1);
    EXPECT_EQ(update.Count(), 2);  // the load, then the reward
    EXPECT_EQ(rewarded.Count(), 1);
    EXPECT_EQ(LastReward(), "12/22/2026 23:33:04");  // local time, not UTC
}

struct WindowCase {
    const char* name;
    // A negative value puts the last reward in the future.
    int64_t secondsAgo;
    int expectedDiamonds;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class DailyRewardWindow : public DailyRewardTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(DailyRewardWindow, RewardsOnlyWhenMoreThanTheWindowHasPassed) {
    const WindowCase& c = GetParam();
    Build();
    store().SetInt(CONS::DIAMONDS_COUNT, 4);
    const std::string before = FormatRewardTime(LocalNow().AddSeconds(-c.secondsAgo));
    LastReward(before);
    BusRecorder rewarded({MessengerKeys::DiamondsDailyRewarded});
    Start();
    EXPECT_EQ(diamonds().GetDiamonds(), c.expectedDiamonds);
    // The wallet starts with 4, so the difference is the number of rewards expected, 0 or 1.
    EXPECT_EQ(rewarded.Count(), c.expectedDiamonds - 4);
    // Without a reward the old text must stay; rewriting it at a start would push the next reward
    // further away.
    EXPECT_EQ(LastReward(), c.expectedDiamonds == 5 ? FormatRewardTime(LocalNow()) : before);
}

// 23 h 55 min 30 s, or 86130 s. The comparison is strict: exactly 86130 s earns nothing, 86131 s
// earns the diamond.
constexpr int64_t kWindow = 23 * 3600 + 55 * 60 + 30;

INSTANTIATE_TEST_SUITE_P(Cases, DailyRewardWindow,
                         ::testing::Values(WindowCase{"AnHourAgo", 3600, 4}, WindowCase{"ExactlyTheWindow", kWindow, 4},
                                           WindowCase{"OneSecondMore", kWindow + 1, 5},
                                           WindowCase{"TwoDaysAgo", 2 * 86400, 5},
                                           WindowCase{"InTheFutureAfterTheClockWasSetBack", -3600, 4}),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

struct FormCase {
    const char* name;
    const char* text;  // the same moment, 24 h 00 min 01 s before now, as three platforms write it
};

void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

class DailyRewardStoredForms : public DailyRewardTest, public ::testing::WithParamInterface<FormCase> {};

// No count is saved, so the wallet starts at 0 and the single diamond is the reward. Whichever
// form was read, the fixed form is written back.
TEST_P(DailyRewardStoredForms, ReadsEveryAcceptedForm) {
    Build();
    LastReward(GetParam().text);
    Start();
    EXPECT_EQ(diamonds().GetDiamonds(), 1);
    EXPECT_EQ(LastReward(), "12/22/2026 23:33:04");
    // The logged difference shows that the text was really parsed, since an unreadable one would
    // also earn the diamond. 86401 s prints as one day and one second.
    EXPECT_TRUE(engine().log().Contains("@@ diff: 1.00:00:01"));
}

INSTANTIATE_TEST_SUITE_P(Cases, DailyRewardStoredForms,
                         ::testing::Values(FormCase{"Fixed", "12/21/2026 23:33:03"},
                                           FormCase{"UnitedStates", "12/21/2026 11:33:03 PM"},
                                           FormCase{"Russian", "21.12.2026 23:33:03"}),
                         [](const ::testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });

TEST_F(DailyRewardTest, AnUnreadableTextCountsAsDueAndIsWrittenAgain) {
    Build();
    LastReward("Tuesday, sometime");
    Start();
    EXPECT_EQ(diamonds().GetDiamonds(), 1);
    // The bad text is replaced, so the next start finds one it can read.
    EXPECT_EQ(LastReward(), "12/22/2026 23:33:04");
    EXPECT_TRUE(engine().log().Contains("cannot be read as a date and time"));
}

TEST_F(DailyRewardTest, LoadingTheMainSceneAgainDoesNotRewardAgain) {
    Build();
    Start();
    Seconds(1);
    LastReward("garbage");  // would be due at once if the rule ran again
    engine().LoadSceneNow("TheEgg");
    // Gives the reloaded scene's objects frames in which their start steps could run.
    Seconds(1);
    EXPECT_EQ(diamonds().GetDiamonds(), 1);
    EXPECT_EQ(engine().FindObjectsOfType<DiamondsCollector>().size(), 1u);
}
