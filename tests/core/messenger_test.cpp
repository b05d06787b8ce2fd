// The message bus: order, removal, the two tables and the payload.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/engine/StaticReset.h"

namespace {

// Handlers append to this log, so comparing it with a list checks who ran, how often and in what
// order. It is global, which is why SetUp clears it.
std::vector<std::string> gCalls;

struct Listener {
    std::string name;
    // Starts at a value no test sends, so a later 0 proves that the bundle handler ran and read
    // the default of a missing key.
    int lastCount = -1;
    void OnPlain() { gCalls.push_back(name); }
    void OnBundle(Bundle b) {
        lastCount = b.Get<int>(BundleKeys::UpdatedCoinsCount);
        gCalls.push_back(name + "(bundle)");
    }
    void Fail() { throw std::runtime_error("handler failed"); }
    Listener* late = nullptr;
    // Subscribes another listener from inside a running broadcast. The test must set late first,
    // and that object has to outlive the broadcasts that follow.
    void AddLate() { Messenger::AddListener(MessengerKeys::DragonFeed, late, &Listener::OnPlain); }
};

class MessengerTest : public ::testing::Test {
protected:
    // The subscriber tables are static and hold pointers to the fixture's listeners, so they are
    // reset on both sides of a test. Otherwise a later broadcast could reach a listener that is
    // gone.
    void SetUp() override {
        engine::ResetAllStatics();
        gCalls.clear();
    }
    void TearDown() override { engine::ResetAllStatics(); }
    Listener a{"a"}, b{"b"};
};

}  // namespace

TEST_F(MessengerTest, BroadcastWithNoSubscriberDoesNothing) {
    EXPECT_NO_THROW(Messenger::Broadcast(MessengerKeys::DragonEggCracked));
    EXPECT_TRUE(gCalls.empty());
}

// The first broadcast logs a, b. Removing a leaves b alone, and adding a again puts it behind b,
// so the second broadcast logs b, a.
TEST_F(MessengerTest, HandlersRunInSubscriptionOrderAndAResubscriberGoesLast) {
    Messenger::AddListener(MessengerKeys::DragonEggCracked, &a, &Listener::OnPlain);
    Messenger::AddListener(MessengerKeys::DragonEggCracked, &b, &Listener::OnPlain);
    Messenger::Broadcast(MessengerKeys::DragonEggCracked);
    Messenger::RemoveListener(MessengerKeys::DragonEggCracked, &a, &Listener::OnPlain);
    Messenger::AddListener(MessengerKeys::DragonEggCracked, &a, &Listener::OnPlain);
    Messenger::Broadcast(MessengerKeys::DragonEggCracked);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a", "b", "b", "a"}));
}

TEST_F(MessengerTest, RemovingTheLastHandlerRemovesTheEntry) {
    Messenger::AddListener(MessengerKeys::SavePlayer, &a, &Listener::OnPlain);
    Messenger::AddListener(MessengerKeys::SavePlayer, &a, &Listener::OnPlain);  // twice: called twice
    Messenger::Broadcast(MessengerKeys::SavePlayer);
    EXPECT_EQ(gCalls.size(), 2u);
    // One removal takes out one subscription, not both equal ones: the count goes from 2 to 1 and
    // the entry stays. The next removal brings it to 0 and the entry goes too, after which a
    // broadcast adds nothing to the two calls logged.
    Messenger::RemoveListener(MessengerKeys::SavePlayer, &a, &Listener::OnPlain);
    EXPECT_TRUE(Messenger::HasEntry(MessengerKeys::SavePlayer));
    Messenger::RemoveListener(MessengerKeys::SavePlayer, &a, &Listener::OnPlain);
    EXPECT_FALSE(Messenger::HasEntry(MessengerKeys::SavePlayer));
    Messenger::Broadcast(MessengerKeys::SavePlayer);
    EXPECT_EQ(gCalls.size(), 2u);
    // A handler that is not there leaves the list as it is; a key with no entry is a caller error.
    Messenger::AddListener(MessengerKeys::SavePlayer, &a, &Listener::OnPlain);
    Messenger::RemoveListener(MessengerKeys::SavePlayer, &b, &Listener::OnPlain);
    EXPECT_EQ(Messenger::HandlerCount(MessengerKeys::SavePlayer), 1u);
    EXPECT_THROW(Messenger::RemoveListener(MessengerKeys::LoadPlayer, &a, &Listener::OnPlain), std::out_of_range);
}

// A handler is matched by its object as well as its method. If the method alone counted, removing
// a's OnPlain could take b's away.
TEST_F(MessengerTest, TwoObjectsOfOneClassAreTwoHandlers) {
    Messenger::AddListener(MessengerKeys::DragonFeed, &a, &Listener::OnPlain);
    Messenger::AddListener(MessengerKeys::DragonFeed, &b, &Listener::OnPlain);
    Messenger::RemoveListener(MessengerKeys::DragonFeed, &a, &Listener::OnPlain);
    Messenger::Broadcast(MessengerKeys::DragonFeed);
    EXPECT_EQ(gCalls, std::vector<std::string>{"b"});
}

// The bundle handler subscribes first yet is logged last, because the order between the two tables
// outranks the order of subscription, which counts only within one table.
TEST_F(MessengerTest, PlainHandlersRunFirstThenBundleHandlersWithThePayload) {
    Messenger::AddListener(MessengerKeys::UpdateCoinsCounter, &a, &Listener::OnBundle);
    Messenger::AddListener(MessengerKeys::UpdateCoinsCounter, &b, &Listener::OnPlain);
    Bundle bundle;
    Messenger::Broadcast(MessengerKeys::UpdateCoinsCounter, bundle.Set(BundleKeys::UpdatedCoinsCount, 1000));
    EXPECT_EQ(gCalls, (std::vector<std::string>{"b", "a(bundle)"}));
    EXPECT_EQ(a.lastCount, 1000);
}

TEST_F(MessengerTest, ABroadcastWithoutBundleHandsTheEmptyBundle) {
    Messenger::AddListener(MessengerKeys::ShopItemChanged, &a, &Listener::OnBundle);
    Messenger::Broadcast(MessengerKeys::ShopItemChanged);
    // The handler was called with no entries, so Get returned int's zero and replaced the initial
    // -1.
    EXPECT_EQ(a.lastCount, 0);
    EXPECT_FALSE(Messenger::EMPTY_BUNDLE.HasData());
    // Without a handler passed, removal still drops an empty entry and changes nothing else.
    Messenger::RemoveListener(MessengerKeys::ShopItemChanged, std::nullopt);
    EXPECT_TRUE(Messenger::HasBundleEntry(MessengerKeys::ShopItemChanged));
}

// Reading a key that was not set gives the type's default, here 0, whereas reading a stored int as
// a string throws. Callers must therefore ask for the type that was stored, and cannot tell a
// missing int from a stored 0.
TEST_F(MessengerTest, BundleValues) {
    Bundle b;
    b.Set(BundleKeys::UpdatedCoinsCount, 7);
    EXPECT_EQ(b.Get<int>(BundleKeys::UpdatedCoinsCount), 7);
    EXPECT_EQ(b.Get<int>(BundleKeys::RewardedAdPlace), 0);
    Bundle copy = b;  // copies share the entries
    copy.Set(BundleKeys::UpdatedCoinsCount, 8);
    EXPECT_EQ(b.Get<int>(BundleKeys::UpdatedCoinsCount), 8);
    EXPECT_THROW(b.Get<std::string>(BundleKeys::UpdatedCoinsCount), std::bad_any_cast);
}

// The first broadcast runs over a list holding just AddLate, so the listener it adds is not
// called. The second starts with AddLate and one late: AddLate adds a second late, but that one
// again misses the running broadcast, so the log holds a single entry.
TEST_F(MessengerTest, TheListIsTakenAsItStandsWhenTheBroadcastStarts) {
    Listener late{"late"};
    a.late = &late;
    Messenger::AddListener(MessengerKeys::DragonFeed, &a, &Listener::AddLate);
    Messenger::Broadcast(MessengerKeys::DragonFeed);
    EXPECT_TRUE(gCalls.empty());
    Messenger::Broadcast(MessengerKeys::DragonFeed);
    EXPECT_EQ(gCalls, std::vector<std::string>{"late"});
}

// The two handlers on b cover both ways on from the failure: one is next in the same table, the
// other is in the bundle table. Neither runs once the exception leaves the first handler.
TEST_F(MessengerTest, AFailingHandlerEndsTheBroadcastAndReachesTheBroadcaster) {
    Messenger::AddListener(MessengerKeys::DragonEggCracked, &a, &Listener::Fail);
    Messenger::AddListener(MessengerKeys::DragonEggCracked, &b, &Listener::OnPlain);
    Messenger::AddListener(MessengerKeys::DragonEggCracked, &b, &Listener::OnBundle);
    EXPECT_THROW(Messenger::Broadcast(MessengerKeys::DragonEggCracked), std::runtime_error);
    EXPECT_TRUE(gCalls.empty());
}

// Pins the numeric values of some keys, so inserting a key ahead of them shows up here. The
// comparator is held to exactly 0, 1 and -1, not just to the right sign.
TEST(MessengerKeysTest, NumbersAndOrdering) {
    EXPECT_EQ(int(MessengerKeys::AdRewardedFailedLoad), 101);
    EXPECT_EQ(int(MessengerKeys::CandyConeSpawn), 67);
    EXPECT_EQ(int(BundleKeys::UpdatedCoinsCount), 7);
    MessengerComparator cmp;
    EXPECT_EQ(cmp.Compare(MessengerKeys::SavePlayer, MessengerKeys::SavePlayer), 0);
    EXPECT_EQ(cmp.Compare(MessengerKeys::AdRewardedFailedLoad, MessengerKeys::NONE), 1);
    EXPECT_EQ(cmp.Compare(MessengerKeys::NONE, MessengerKeys::SceneLoaded), -1);
}
