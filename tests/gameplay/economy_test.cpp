// The player's economy: coins and tap power, the tap-power purchase, the hunger of the time away and the
// one-time Christmas bonus, and the egg's own health and feed arithmetic.
#include <climits>

#include "gameplay/DragonEgg.h"
#include "tests/gameplay/EggScene.h"

using namespace egg_test;

namespace {

// Feed is stored per egg type, under the shared prefix followed by the type's name.
const std::string kGoldFeed = std::string(CONS::CURRENT_FEED_) + "GOLD";
// No case stores a feed for this dragon, so it shows what hunger does to one without an entry.
const std::string kBlackFeed = std::string(CONS::CURRENT_FEED_) + "BLACK";

}  // namespace

// Hunger is the whole minutes away times the hunger per minute, taken from each feed and stopped
// at 0. Seventeen minutes at 10 make 170: the gold dragon's 150 drops to 0, and the black one,
// counted from the starting feed of 200, is left with 30.
TEST_F(EggScene, TheHungerOfTheTimeAwayIsTakenFromEveryDragon) {
    struct Case {
        const char* what;
        // Empty means that no save time is stored; a negative number puts the save in the future,
        // as after a clock set back.
        std::optional<double> savedSecondsAgo;
        int hungerPerMinute;
        std::optional<int> goldFeed;
        // An empty blackAfter means the entry must still be absent: when no hunger applies, the
        // starting feed is not written to the store either.
        std::optional<int> goldAfter, blackAfter;
        int feedBroadcasts;
    };
    // The save time is a float, so minutes come in steps: 1024 s away is 17 minutes, 128 s is 2.
    const Case cases[] = {
        {"17 minutes empty a dragon of 150", 1024, 10, 150, 0, 30, 1},
        {"2 minutes", 128, 10, 195, 175, 180, 1},
        {"a clock set back feeds nobody", -1024, 10, 150, 150, std::nullopt, 0},
        {"nothing saved yet", std::nullopt, 10, 150, 150, std::nullopt, 0},
        {"a huge hunger empties, never wraps", 128, INT_MAX, 150, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshInstall();
        // Recording starts before the first frame because the hunger is taken, and announced,
        // during it.
        BusRecorder bus({MessengerKeys::DragonFeed});
        // This too has to be set before Frame(), or the hunger would be worked out with the old
        // rate.
        GameManager::Instance->hungryAmountInMinute = c.hungerPerMinute;
        if (c.savedSecondsAgo) store().SetFloat(CONS::PAUSE_QUIT_TIME, float(kUtcNow - *c.savedSecondsAgo));
        if (c.goldFeed) store().SetInt(kGoldFeed, *c.goldFeed);
        Frame();
        EXPECT_EQ(store().GetInt(kGoldFeed), c.goldAfter);
        EXPECT_EQ(store().GetInt(kBlackFeed), c.blackAfter);
        // One broadcast covers all the dragons: the count is 1 even where both the gold and the
        // black feed changed.
        EXPECT_EQ(bus.Count(MessengerKeys::DragonFeed), c.feedBroadcasts);
    }
    // This is the last case, two minutes at INT_MAX each. The product, 4294967294, does not fit an
    // int, so the logged number shows that it was worked out in a wider type before the feed was
    // stopped at 0.
    EXPECT_TRUE(engine().log().Contains("HowMuchDragonsHungry: GOLD-- " + std::to_string(2ll * INT_MAX)));
}

// The bar has to be filled after the hunger is taken: 195 less two minutes at 10 is 175. Filled
// earlier, it would still show 195.
TEST_F(EggScene, AHatchedDragonShowsItsFeedAfterTheHungerOfTheTimeAway) {
    // An egg with no health left counts as hatched, so the run starts with the dragon and its feed
    // bar.
    store().SetInt(CONS::CURRENT_EGG_HEALTH_ + std::string("GOLD"), 0);
    store().SetInt(kGoldFeed, 195);
    store().SetFloat(CONS::PAUSE_QUIT_TIME, float(kUtcNow - 128));
    Frame();
    EXPECT_EQ(TextOf(FeedBar::Instance->currentPointsText), "175/600");
}

TEST_F(EggScene, TapPowerIsBoughtOnlyWithEnoughCoinsAndAPositivePrice) {
    struct Case {
        int coins, tapPower, power, price;
        int tapPowerAfter, coinsAfter;
        bool bought;
    };
    // A purchase adds the power and takes the price: 4 + 10 = 14 and 250 - 100 = 150. Prices of 0
    // and -5 are refused although the coins would cover them; a negative price would otherwise pay
    // the player.
    const Case cases[] = {
        {100, 1, 2, 100, 3, 0, true},  // a price equal to the coins leaves none
        {250, 4, 10, 100, 14, 150, true},
        {99, 1, 2, 100, 1, 99, false},
        {100, 1, 2, 0, 1, 100, false},
        {100, 1, 2, -5, 1, 100, false},
        {10, INT_MAX - 1, 5, 1, INT_MAX, 9, true},  // the power stops at the top of the range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.coins << " coins, price " << c.price << ", power " << c.power);
        FreshInstall();
        store().SetInt(CONS::COINS_COUNT, c.coins);
        store().SetInt(CONS::TAP_POWER, c.tapPower);
        Frame();
        // Created after the first frame, since the start of a run broadcasts the coin counter as
        // well and would spoil the count below.
        BusRecorder bus({MessengerKeys::UpdateTapPowerUI, MessengerKeys::UpdateCoinsCounterUI});
        int called = 0;
        // The callback counts its calls, so the test sees that it runs once for a purchase and not
        // at all for a refusal.
        GameManager::Instance->IncreaseTapPower(c.power, c.price, [&] { return ++called > 0; });
        EXPECT_EQ(GameManager::TapPower(), c.tapPowerAfter);
        EXPECT_EQ(GameManager::Coins(), c.coinsAfter);
        EXPECT_EQ(called, c.bought ? 1 : 0);
        EXPECT_EQ(bus.heard.size(), c.bought ? 2u : 0u);
        // A price that is not positive is refused with the same message as a lack of coins.
        EXPECT_EQ(engine().log().Contains("Not enough money for buying power ups"), !c.bought);
        // The price line is logged for refusals too, and it gives the coins held before the
        // purchase.
        EXPECT_TRUE(
            engine().log().Contains("Price: " + std::to_string(c.price) + "  Egg coung : " + std::to_string(c.coins)));
    }
}

TEST_F(EggScene, NegativeCoinsAndTapPowerAreIgnoredAndEveryOtherValueIsAnnounced) {
    Frame();
    BusRecorder bus({MessengerKeys::UpdateCoinsCounterUI, MessengerKeys::UpdateTapPowerUI});
    GameManager::SetCoins(-5);
    GameManager::SetTapPower(-1);
    // 0 coins and tap power 1 are what a fresh install starts with, so the negative values changed
    // nothing.
    EXPECT_EQ(GameManager::Coins(), 0);
    EXPECT_EQ(GameManager::TapPower(), 1);
    EXPECT_TRUE(bus.heard.empty());
    // Both values equal the current ones, yet each is announced: the setters do not skip a write
    // that changes nothing.
    GameManager::SetCoins(0);
    GameManager::SetTapPower(1);
    EXPECT_EQ(bus.heard,
              (std::vector<MessengerKeys>{MessengerKeys::UpdateCoinsCounterUI, MessengerKeys::UpdateTapPowerUI}));

    // The debug coins arrive in a bundle; a broadcast without one reads as 0 coins.
    GameManager::SetCoins(50);
    // The broadcast sets the coins as well as the display, so the count and the text are both
    // checked.
    Messenger::Broadcast(MessengerKeys::UpdateCoinsCounter, Bundle().Set(BundleKeys::UpdatedCoinsCount, 1234));
    EXPECT_EQ(GameManager::Coins(), 1234);
    EXPECT_EQ(TextOf(Find("CoinsCountText")->GetComponent<engine::Text>()), "1,234");
    Messenger::Broadcast(MessengerKeys::UpdateCoinsCounter);
    EXPECT_EQ(GameManager::Coins(), 0);
    // The counter shows the largest count in short form; the store keeps it exactly.
    GameManager::SetCoins(2147483647);
    EXPECT_EQ(TextOf(Find("CoinsCountText")->GetComponent<engine::Text>()), "2.14B");
    EXPECT_EQ(GameManager::Coins(), 2147483647);
}

// A tap pays its power of 3, which would pass INT_MAX by 2; signed overflow is undefined in C++,
// so the sum has to be stopped before it happens.
TEST_F(EggScene, CoinsStopAtTheTopOfTheRangeInsteadOfWrapping) {
    store().SetInt(CONS::COINS_COUNT, INT_MAX - 1);
    store().SetInt(CONS::TAP_POWER, 3);
    Frame();
    TapObject("PlayerEgg");
    EXPECT_EQ(GameManager::Coins(), INT_MAX);
}

TEST_F(EggScene, AQuitBeforeTheFirstFrameKeepsTheSavedCoins) {
    Frame();
    TapObject("PlayerEgg", 3);
    // There is deliberately no Frame() between this and Quit(). A quit that saved counters not yet
    // read from the store would overwrite the 3 coins and 3 taps of the run before.
    Relaunch();
    Quit();  // before any start step has read the save
    EXPECT_EQ(SavedInt(CONS::COINS_COUNT), 3);
    EXPECT_EQ(SavedInt(CONS::TAPS_COUNT), 3);
}

TEST_F(EggScene, TheChristmasBonusIsGivenOnceAcrossRuns) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first run" : "second run");
        if (run) Relaunch();
        // A reward given a moment ago keeps the daily diamond out of the count.
        store().SetString(CONS::LAST_DIAMONDS_REWARDED_TIME, "12/22/2026 20:30:00");
        // Set before Frame(), because the bonus is decided in the first frame.
        GameManager::Instance->isChristmasEvent = true;
        BusRecorder bus({MessengerKeys::ShowChristmasPopup});
        Frame();
        // The second run must still read 20: the stored flag stops another bonus from being added
        // to the diamonds already saved.
        EXPECT_EQ(DiamondsCollector::Instance->GetDiamonds(), 20);
        EXPECT_EQ(bus.Count(MessengerKeys::ShowChristmasPopup), run == 0 ? 1 : 0);
        EXPECT_TRUE(store().GetBool(CONS::IS_CHRISTMAS_POPUP_SHOWN, false));
    }
}

TEST_F(EggScene, ASecondInstanceOfASingletonRemovesItself) {
    Frame();
    struct Case {
        const char* message;
        std::function<engine::Component*(engine::GameObject&)> add;
        std::function<engine::Component*()> instance;
    };
    const Case cases[] = {
        {"Multiple instances of GameManager detected!", [](auto& o) { return o.template AddComponent<GameManager>(); },
         [] { return GameManager::Instance.get(); }},
        {"Multiple instances of HealthBar detected!", [](auto& o) { return o.template AddComponent<HealthBar>(); },
         [] { return HealthBar::Instance.get(); }},
        {"Multiple instances of FeedBar detected!", [](auto& o) { return o.template AddComponent<FeedBar>(); },
         [] { return FeedBar::Instance.get(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        engine::Component* first = c.instance();
        // The Ref turns false once its object is destroyed, so the check below proves that the
        // whole object went, not just the added component.
        engine::Ref<engine::GameObject> second = engine().CreateObject("Second");
        c.add(*second);
        Frame();
        EXPECT_FALSE(second);
        // The first instance must stay registered; a duplicate that cleared or replaced it on its
        // way out would fail here.
        EXPECT_EQ(c.instance(), first);
        EXPECT_EQ(engine().log().Count(c.message), 1u);
    }
}

TEST_F(EggScene, AnEggCracksOnTheHitThatTakesItsHealthToZeroAndEveryLaterHitCracksItAgain) {
    Frame();
    // This egg stands outside the scene, so its type and limits are filled in by hand. With no
    // health stored for GREEN it starts from its maximum: 100 - 30 = 70.
    DragonEgg egg;
    egg._eggType = EGG_TYPE::GREEN;
    egg._maxHealth = 100;
    egg._maxFeed = 200;
    BusRecorder bus({MessengerKeys::DragonEggCracked, MessengerKeys::DragonEggTakeDamage});
    // The fourth hit finds 10 left and stops at 0 instead of going to -20.
    const int health[] = {70, 40, 10, 0, 0};
    for (int i = 0; i < 5; ++i) {
        egg.TakeDamage(30);
        EXPECT_EQ(egg.GetCurrentHealth(), health[i]);
    }
    using K = MessengerKeys;
    // Seven messages for five hits: the first three send one each, the last two send two. The
    // crack is announced before the damage of the same hit.
    EXPECT_EQ(bus.heard, (std::vector<K>{K::DragonEggTakeDamage, K::DragonEggTakeDamage, K::DragonEggTakeDamage,
                                         K::DragonEggCracked, K::DragonEggTakeDamage, K::DragonEggCracked,
                                         K::DragonEggTakeDamage}));
    EXPECT_EQ(store().GetInt("CURRENT_EGG_HEALTH_GREEN"), 0);
    EXPECT_FALSE(egg.GetIsBought());
    egg.SetIsBought(true);
    EXPECT_TRUE(store().GetBool("EGG_BOUGHT_GREEN", false));
}

TEST_F(EggScene, AdvertRewardTimesLastIntoTheCollectorSceneAndStartAgainWithTheNextMainScene) {
    Frame();
    const engine::DateTime rewarded{2026, 12, 22, 23, 30, 0, 0};
    // The time is a static member, so it can outlive the GameManager that the collector scene does
    // not have.
    GameManager::LastRewardedAdCC_Capacity = rewarded;
    engine().LoadScene(scenes::kCollectorScene);
    Frame();
    EXPECT_FALSE(GameManager::Instance);
    EXPECT_EQ(GameManager::LastRewardedAdCC_Capacity, rewarded);

    engine().LoadScene(scenes::kMainScene);
    Frame();
    EXPECT_TRUE(GameManager::Instance);
    // The new main scene resets it to the earliest time, which stands for no reward yet.
    EXPECT_EQ(GameManager::LastRewardedAdCC_Capacity, GameManager::kMinDateTime);
}
