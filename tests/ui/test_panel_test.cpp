// The test panel's buttons and the developer operations, on the real main scene started as with --dev.
#include "collectors/CoinsCollector.h"
#include "collectors/DiamondsCollector.h"
#include "gameplay/DragonEggSetup.h"
#include "gameplay/DragonEggSpawner.h"
#include "platform/engine/ui/Text.h"
#include "tests/ui/UiScene.h"
#include "ui/GameDebug.h"
#include "ui/UITestController.h"

namespace ui_test {
namespace {

class TestPanelTest : public UiScene {
protected:
    void SetUp() override {
        Launch(true);
        // Out of the way of the first launch's diamond popup, whose blocker covers the panel.
        Wait(1.1);
        Tap("ButtonGotIt");
        Wait(1.2);
    }
    // Looks the panel up at each call, so it is right after a new launch too. A reference kept
    // across a launch would not be.
    UITestController& panel() { return *engine().FindObjectOfType<UITestController>(); }
    GameDebug& debug() { return *Context::gameDebug()->gameObject().GetComponent<GameDebug>(); }
    const DragonEggSetup& catalogue() { return *panel()._dragonEggSetup; }
};

TEST_F(TestPanelTest, ShownOnlyInADeveloperRun) {
    EXPECT_TRUE(Shown("TestPanel"));
    // Launches again within the same test, now without the developer flag.
    Launch(false);
    EXPECT_FALSE(Shown("TestPanel"));
    // Shows that the main scene did load, so the panel's absence above is not just that of an
    // empty engine.
    ASSERT_NE(engine().Find("Context"), nullptr);
    EXPECT_FALSE(engine().application().developerCommand) << "scripts get no developer operations";
}

TEST_F(TestPanelTest, EachButtonDoesItsOneThing) {
    struct Case {
        const char* button;
        // Amounts added by one press, not totals. The zeros matter as much: each button must leave
        // the other figures alone.
        int coins, power, diamonds;
        bool collector;
    } cases[] = {{"TestAddCoins", 1000, 0, 0, false},
                 {"TestAddPower", 0, 5, 0, false},
                 {"TestAddDiamonds", 0, 0, 5, false},
                 {"TestUnlockCoinsCollector", 0, 0, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const int coins = GameManager::Coins(), power = GameManager::TapPower();
        const int diamonds = DiamondsCollector::Instance->GetDiamonds();
        // Locked before each press, so an unlock has to come from the button under test and a
        // wrong one is noticed.
        CoinsCollector::Instance->SetIsEnabled(false);
        Tap(c.button);
        EXPECT_EQ(GameManager::Coins(), coins + c.coins);
        EXPECT_EQ(GameManager::TapPower(), power + c.power);
        EXPECT_EQ(DiamondsCollector::Instance->GetDiamonds(), diamonds + c.diamonds);
        EXPECT_EQ(CoinsCollector::Instance->IsEnabled(), c.collector);
    }
    Tap("TestAddCoins");
    Tap("TestAddCoins");
    // 1000 from the first row of the table and 2 x 1000 from here. This holds only because the run
    // began with no coins.
    EXPECT_EQ(GameManager::Coins(), 3000) << "two presses add 2000";
}

TEST_F(TestPanelTest, UnlockingByHandShowsTheCollectorButton) {
    ASSERT_FALSE(Shown("CoinsCollectorButton")) << "a first launch has the collector locked";
    Tap("TestUnlockCoinsCollector");
    EXPECT_TRUE(Shown("CoinsCollectorButton"));
    debug().DragonEggCrackedEvent();  // a crack of the gold egg leaves it shown
    Frame();
    EXPECT_TRUE(Shown("CoinsCollectorButton"));
}

TEST_F(TestPanelTest, ResetPutsEveryEggBackForSaleAtFullHealthButTheGoldOne) {
    for (const DragonEggSetup::Entry& egg : catalogue()._dragonEggs) {
        // The gold egg is changed along with the rest, so its full health below is also the work
        // of the reset.
        egg->SetIsBought(true);
        egg->SetCurrentHealth(1);
    }
    CoinsCollector::Instance->SetIsEnabled(true);
    // An odd amount that serves as a witness: a reset that reached the coins would change it.
    GameManager::SetCoins(77);
    Tap("TestResetEggs");
    for (const DragonEggSetup::Entry& egg : catalogue()._dragonEggs) {
        SCOPED_TRACE(EggTypeName(egg->GetEggType()));
        EXPECT_EQ(egg->GetCurrentHealth(), egg->_maxHealth);
        // One comparison for both demands: bought must be true for the gold egg and false for the
        // others.
        EXPECT_EQ(egg->GetIsBought(), egg->GetEggType() == EGG_TYPE::GOLD);
    }
    EXPECT_FALSE(CoinsCollector::Instance->IsEnabled());
    EXPECT_EQ(GameManager::Coins(), 77) << "nothing else is touched";
}

TEST_F(TestPanelTest, AResetOfAnEmptyCatalogueChangesNothing) {
    // Swaps the panel's catalogue for one without entries and calls the reset directly, without
    // its button.
    panel()._dragonEggSetup = std::make_shared<DragonEggSetup>();
    CoinsCollector::Instance->SetIsEnabled(true);
    panel().ResetGame();
    // The collector stays unlocked, so an empty catalogue stops the whole reset and not only the
    // loop over the eggs.
    EXPECT_TRUE(CoinsCollector::Instance->IsEnabled());
}

TEST_F(TestPanelTest, TheTapCountFollowsTheTaps) {
    const std::string before = panel()._tapCountText->text;
    EXPECT_EQ(before, std::to_string(GameManager::TestTapsCount));
    Tap("PlayerEgg");
    Tap("PlayerEgg");
    EXPECT_EQ(panel()._tapCountText->text, std::to_string(GameManager::TestTapsCount));
    // The counter is compared with its value before the taps, as it is static and need not start
    // at 0.
    EXPECT_EQ(GameManager::TestTapsCount, std::stoi(before) + 2);
}

TEST_F(TestPanelTest, TheDeveloperOperations) {
    GameManager::SetCoins(250);
    Heard ui(MessengerKeys::UpdateCoinsCounterUI);
    debug().Add1000Coins();
    EXPECT_EQ(GameManager::Coins(), 1250);
    // The thousand coins are added in one step, with one update of the counter.
    EXPECT_EQ(ui.count, 1);

    const int power = GameManager::TapPower();
    debug().Add100TapPower();
    EXPECT_EQ(GameManager::TapPower(), power + 100);

    // Both listeners are in place before the crack. The operation takes the health to 0 and
    // announces the crack once, without a damage message, so whatever listens for damage hears
    // nothing of it.
    Heard cracked(MessengerKeys::DragonEggCracked), damaged(MessengerKeys::DragonEggTakeDamage);
    debug().DragonEggCrackedEvent();
    EXPECT_EQ(DragonEggSpawner::CurrentDragonEgg()->GetCurrentHealth(), 0);
    EXPECT_EQ(cracked.count, 1);
    EXPECT_EQ(damaged.count, 0);

    // Locked first, so that the check after the operation proves something.
    CoinsCollector::Instance->SetIsEnabled(false);
    debug().UnlockCoinsCollector();
    EXPECT_TRUE(CoinsCollector::Instance->IsEnabled());
}

TEST_F(TestPanelTest, ScriptsReachTheOperationsThroughTheApplication) {
    auto& run = engine().application().developerCommand;
    // The function is empty in a run without the developer flag, and calling an empty
    // std::function throws; hence ASSERT and not EXPECT.
    ASSERT_TRUE(run);
    std::string error;
    const int coins = GameManager::Coins();
    EXPECT_TRUE(run("add-coins", 1000, &error)) << error;
    EXPECT_EQ(GameManager::Coins(), coins + 1000);
    EXPECT_TRUE(run("add-power", 3, &error)) << error;
    // The number is the amount for the two add operations; the operations that need none are given
    // 0.
    EXPECT_TRUE(run("unlock-collector", 0, &error)) << error;
    EXPECT_TRUE(CoinsCollector::Instance->IsEnabled());
    // The order matters: the collector was unlocked just above, so finding it locked shows that
    // the reset ran. The reset also restores the eggs' health, so the 0 checked after "crack"
    // comes from that operation.
    EXPECT_TRUE(run("reset", 0, &error)) << error;
    EXPECT_FALSE(CoinsCollector::Instance->IsEnabled());
    EXPECT_TRUE(run("crack", 0, &error)) << error;
    EXPECT_EQ(DragonEggSpawner::CurrentDragonEgg()->GetCurrentHealth(), 0);
    // An unknown name returns false and puts a message with that name into the error string, which
    // is how a script learns what went wrong.
    EXPECT_FALSE(run("fly", 0, &error));
    EXPECT_EQ(error, "dev fly: unknown operation");
}

}  // namespace
}  // namespace ui_test
