// The diamonds wallet's operations: what they change and what they broadcast.
#include <limits>

#include "tests/collectors/CollectorsScene.h"

using namespace collectors_test;

namespace {

// Checks how the diamonds wallet changes its count, which of its operations broadcast an update,
// and when the count reaches the store. StartWith() saves the count before the start steps read
// it. Tests create their recorder after that call, so the broadcast made by the load is not
// counted.
class DiamondsWalletTest : public CollectorsScene {
protected:
    // A wallet with `count` diamonds whose daily reward was given a minute ago, so none is due.
    void StartWith(int count) {
        Build();
        store().SetInt(CONS::DIAMONDS_COUNT, count);
        store().SetString(CONS::LAST_DIAMONDS_REWARDED_TIME, "12/22/2026 23:32:04");
        Start();
    }
};

}  // namespace

TEST_F(DiamondsWalletTest, ANegativeStashIsRefusedWithoutABroadcast) {
    StartWith(3);
    BusRecorder update({MessengerKeys::DiamondsUpdateUI});
    EXPECT_EQ(diamonds().SetStockpiledStash(-1), 0);
    EXPECT_EQ(diamonds().GetDiamonds(), 3);
    EXPECT_EQ(update.Count(), 0);
    // Both calls return 0, so refusal and acceptance are told apart by the count and the
    // broadcasts.
    EXPECT_EQ(diamonds().SetStockpiledStash(0), 0);
    EXPECT_EQ(diamonds().GetDiamonds(), 0);
    EXPECT_EQ(update.Count(), 1);
}

TEST_F(DiamondsWalletTest, ASavedNegativeCountLoadsAsTheInitialCountAndSaysSo) {
    // The steps of StartWith() are written out here because the recorder must be in place before
    // Start() to catch the load's broadcast.
    Build();
    store().SetInt(CONS::DIAMONDS_COUNT, -4);
    store().SetString(CONS::LAST_DIAMONDS_REWARDED_TIME, "12/22/2026 23:32:04");
    BusRecorder update({MessengerKeys::DiamondsUpdateUI});
    Start();
    EXPECT_EQ(diamonds().GetDiamonds(), 0);
    EXPECT_EQ(update.Count(), 1);  // as the initial count of a first start is shown
    EXPECT_TRUE(engine().log().Contains("Saved DIAMONDS_COUNT -4 is below 0: 0 is used instead"));
}

TEST_F(DiamondsWalletTest, AddingMaySpendBelowZeroAndStopsAtTheLargestInt) {
    StartWith(3);
    BusRecorder update({MessengerKeys::DiamondsUpdateUI});
    EXPECT_EQ(diamonds().AddDiamonds(-5), -2);
    diamonds().SetDiamonds(std::numeric_limits<int>::max() - 1);
    // One below the largest int plus 20 would overflow by 19, so the sum is held at the limit.
    EXPECT_EQ(diamonds().AddDiamonds(20), std::numeric_limits<int>::max());
    // Two additions and one SetDiamonds, one broadcast apiece.
    EXPECT_EQ(update.Count(), 3);
}

TEST_F(DiamondsWalletTest, TheCountReachesTheStoreOnEverySave) {
    StartWith(7);
    diamonds().AddDiamonds(2);
    // The new count of 9 is stored as part of the save; the test does not write it itself.
    store().Save();
    EXPECT_EQ(store().GetInt(CONS::DIAMONDS_COUNT), 9);
}

TEST_F(DiamondsWalletTest, ResetEmptiesTheWalletSilently) {
    StartWith(7);
    BusRecorder update({MessengerKeys::DiamondsUpdateUI});
    diamonds().ResetDiamonds();
    EXPECT_EQ(diamonds().GetDiamonds(), 0);
    EXPECT_EQ(update.Count(), 0);
    EXPECT_TRUE(engine().log().Contains("*Collector* RESET"));
}
