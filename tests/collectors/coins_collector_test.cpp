// The coins collector: its first start, the tick, the capacity, offline earnings and saving.
#include "tests/collectors/CollectorsScene.h"

using namespace collectors_test;

namespace {

// Runs the coins collector on a simulated clock and checks its stash against ticks, capacity, time
// away and saves. Build() loads the store, and Start() runs a frame of no length in which the
// collector reads it, so Saved() has to come between the two. With the initial values the stash
// gains 2 coins a minute towards a capacity of 300. Ticks pay only an unlocked collector, while
// coins for time away are added to a locked one too.
class CoinsCollectorTest : public CollectorsScene {
protected:
    void Saved(int stash, bool unlocked) {
        store().SetInt(CONS::CURRENT_COINS_COLLECTOR, stash);
        store().SetBool(CONS::IS_COINS_COLLECTOR_ENABLED, unlocked);
    }
};

}  // namespace

TEST_F(CoinsCollectorTest, FirstStartIsLockedWithTheInitialValues) {
    Build();
    // The recorders exist before Start() so that messages sent by the start steps are counted.
    BusRecorder loaded({MessengerKeys::CoinsCollectorLoaded}), bar({MessengerKeys::UpdateCoinsBar});
    Start();
    EXPECT_EQ(coins().GetCoins(), 0);
    EXPECT_EQ(coins().GetMaxCoinsCapacity(), 300);
    EXPECT_EQ(coins().GetCoinsPerMinute(), 2);
    EXPECT_FALSE(coins().IsEnabled());
    EXPECT_EQ(loaded.Count(), 1);
    // Long enough for two 60 s ticks, had the collector been unlocked.
    Seconds(130);
    EXPECT_EQ(coins().GetCoins(), 0);
    EXPECT_EQ(bar.Count(), 0);
    // The flag is written whenever it is set, also by the load.
    EXPECT_EQ(store().GetBool(CONS::IS_COINS_COLLECTOR_ENABLED, true), false);
}

TEST_F(CoinsCollectorTest, UnlockedCollectorTicksAtOnceThenEverySixtySeconds) {
    Build();
    Saved(0, true);
    BusRecorder bar({MessengerKeys::UpdateCoinsBar});
    Start();
    EXPECT_EQ(coins().GetCoins(), 2);
    EXPECT_EQ(bar.Count(), 1);
    Seconds(59);
    EXPECT_EQ(coins().GetCoins(), 2);
    // 59 + 1.1 is 60.1 s, just past the second tick, with a margin for the frame steps.
    Seconds(1.1);
    EXPECT_EQ(coins().GetCoins(), 4);
    EXPECT_EQ(bar.Count(), 2);
}

TEST_F(CoinsCollectorTest, TheTickThatPassesTheCapacityIsTheLast) {
    Build();
    Saved(299, true);
    BusRecorder bar({MessengerKeys::UpdateCoinsBar});
    Start();
    // 299 is below 300, so the tick still pays its full 2 coins; the tick does not clamp the
    // result. At 301 the collector is full and the ticking ends.
    EXPECT_EQ(coins().GetCoins(), 301);
    Seconds(125);
    EXPECT_EQ(coins().GetCoins(), 301);
    EXPECT_EQ(bar.Count(), 1);
}

TEST_F(CoinsCollectorTest, UnlockingTicksAtOnceAndLockingEndsTheTickWithoutPaying) {
    Build();
    Start();
    BusRecorder bar({MessengerKeys::UpdateCoinsBar});
    coins().SetIsEnabled(true);
    EXPECT_EQ(coins().GetCoins(), 2);
    EXPECT_TRUE(store().GetBool(CONS::IS_COINS_COLLECTOR_ENABLED));
    Seconds(30);
    coins().SetIsEnabled(true);  // a restart: one more immediate tick, and the 60 s count again from here
    EXPECT_EQ(coins().GetCoins(), 4);
    coins().SetIsEnabled(false);
    // More than three tick lengths, so a tick left running after the lock would show.
    Seconds(200);
    EXPECT_EQ(coins().GetCoins(), 4);
    EXPECT_EQ(bar.Count(), 2);
    EXPECT_FALSE(store().GetBool(CONS::IS_COINS_COLLECTOR_ENABLED, true));
}

TEST_F(CoinsCollectorTest, TheStashStopsAtTheLargestIntInsteadOfWrapping) {
    Build();
    // The stash is 47 below the largest int, and so below the capacity, which lets the tick pay. A
    // plain sum with 1000 would be 953 too large for an int.
    Saved(2147483600, true);
    store().SetInt(CONS::MAX_COINS_CAPACITY, 2147483647);
    store().SetInt(CONS::COINS_PER_MINUTE, 1000);
    Start();
    EXPECT_EQ(coins().GetCoins(), 2147483647);
}

struct OfflineCase {
    const char* name;
    int stash;
    bool unlocked;
    double secondsAway;  // multiples of 128 s, as the float save time moves
    int expected;
};

// GoogleTest finds this by its name and signature and prints the case's name instead of its raw
// bytes.
void PrintTo(const OfflineCase& c, std::ostream* os) { *os << c.name; }

class CoinsCollectorOffline : public CoinsCollectorTest, public ::testing::WithParamInterface<OfflineCase> {};

// Only whole minutes pay: 5 x 128 s is 10 min 40 s and earns 20 coins, not 21. 47 x 128 s earns
// 200, so 10 becomes 210; 469 x 128 s would give 2010 and is cut to 300. The clamp comes with the
// earnings: a stash of 301 drops to 300 after six minutes away but stays 301 after none. An
// unlocked collector has its first tick's 2 coins on top.
TEST_P(CoinsCollectorOffline, AddsTheOfflineCoinsOnceUpToTheCapacity) {
    const OfflineCase& c = GetParam();
    Build();
    Saved(c.stash, c.unlocked);
    SavedSecondsAgo(c.secondsAway);
    Start();
    EXPECT_EQ(coins().GetCoins(), c.expected);
}

// 47 x 128 s is 100 minutes, 469 x 128 s is 1000, 5 x 128 s is 10, 3 x 128 s is 6.
INSTANTIATE_TEST_SUITE_P(Cases, CoinsCollectorOffline,
                         ::testing::Values(OfflineCase{"HundredMinutes", 10, false, 47 * 128, 210},
                                           OfflineCase{"ThousandMinutesHitTheCapacity", 10, false, 469 * 128, 300},
                                           OfflineCase{"ClampLowersAStashAboveTheCapacity", 301, false, 3 * 128, 300},
                                           OfflineCase{"NoTimeAwayKeepsAStashAboveTheCapacity", 301, false, 0, 301},
                                           OfflineCase{"LockedCollectorStillAccrues", 0, false, 5 * 128, 20},
                                           OfflineCase{"UnlockedTicksFirstThenAccrues", 0, true, 5 * 128, 22},
                                           OfflineCase{"ClockSetBackEarnsNothing", 50, false, -10 * 128, 50}),
                         [](const ::testing::TestParamInfo<OfflineCase>& info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

TEST_F(CoinsCollectorTest, SavesItsStateOnEverySave) {
    Build();
    Saved(0, true);
    Start();
    // Both changes come after the immediate tick, so that tick paid the old 2 coins. Save() then
    // has to store 300 + 50 and 2 + 3.
    coins().ExtendCapacity(50);
    coins().AddCoinsPerMinute(3);
    store().Save();
    EXPECT_EQ(store().GetInt(CONS::CURRENT_COINS_COLLECTOR), 2);
    EXPECT_EQ(store().GetInt(CONS::MAX_COINS_CAPACITY), 350);
    EXPECT_EQ(store().GetInt(CONS::COINS_PER_MINUTE), 5);
}

TEST_F(CoinsCollectorTest, LoadingTheMainSceneAgainKeepsTheOneCollectorTicking) {
    Build();
    Saved(0, true);
    Start();
    CoinsCollector* first = CoinsCollector::Instance.get();
    Seconds(30);
    engine().LoadSceneNow("TheEgg");
    Seconds(1);
    EXPECT_EQ(CoinsCollector::Instance.get(), first);
    EXPECT_EQ(engine().FindObjectsOfType<CoinsCollector>().size(), 1u);
    EXPECT_EQ(coins().GetCoins(), 2);  // no second load, no second immediate tick
    // 61 s after the start, but only 31 s after the second load: the second tick arrives only if
    // the load left the running count alone.
    Seconds(30);
    EXPECT_EQ(coins().GetCoins(), 4);
    // The copies brought by the second load removed themselves before subscribing: one collector, one wallet
    // (the third listener is the statistics' writer on the context).
    EXPECT_EQ(Messenger::HandlerCount(MessengerKeys::SavePlayer), 3u);
}

TEST_F(CoinsCollectorTest, ASaveBeforeTheCollectorsStartKeepsWhatIsSaved) {
    Build();
    Saved(40, true);
    store().SetInt(CONS::MAX_COINS_CAPACITY, 500);
    store().SetInt(CONS::COINS_PER_MINUTE, 3);
    store().SetInt(CONS::DIAMONDS_COUNT, 6);
    // Start() has not run, so the collectors have not read the store yet. Saving their initial
    // values now would replace the player's 40, 500, 3 and 6.
    store().Save();  // a quit before the first frame
    EXPECT_EQ(store().GetInt(CONS::CURRENT_COINS_COLLECTOR), 40);
    EXPECT_EQ(store().GetInt(CONS::MAX_COINS_CAPACITY), 500);
    EXPECT_EQ(store().GetInt(CONS::COINS_PER_MINUTE), 3);
    EXPECT_EQ(store().GetInt(CONS::DIAMONDS_COUNT), 6);
}
