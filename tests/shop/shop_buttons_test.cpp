// The shop's buy and select buttons under the egg on show: the price against the balance, the purchase with
// either currency, the coins earned while the egg was on show, and the selection the main view then places.
#include "collectors/DiamondsCollector.h"
#include "context/CommonUtils.h"
#include "shop/EggSelectedButton.h"
#include "shop/ShopBuyButton.h"
#include "tests/shop/ShopScene.h"

using namespace shop_test;

namespace {

// Checks the buy and select buttons against the stored balances, purchases and selection, for one
// egg priced in coins and one priced in diamonds. Each test sets the balances or bought flags,
// flies to the shop, walks to an egg's stop and reads which of the two buttons is shown and
// whether it can be pressed. Buying and selecting are separate steps: a purchase swaps the buy
// button for the select button, and only a press on that one stores the selection. The constants
// repeat the prices in the egg data and must change with them.
constexpr int kBlackPrice = 500;     // coins, assets/eggs.json
constexpr int kChristmasPrice = 20;  // diamonds
constexpr int kChristmasStop = 5;

}  // namespace

class ShopButtonsScene : public ShopScene {
protected:
    // The component is looked up on the slot object, while taps and visibility checks use the
    // button's own name, ShopBuyButton.
    ShopBuyButton& Buy() { return *Object("ShopBuyButtonSlot").GetComponent<ShopBuyButton>(); }
    EggSelectedButton& Select() { return *Object("EggSelectedButtonSlot").GetComponent<EggSelectedButton>(); }
    // Shown, and with the look and the button of an enabled one.
    bool Pressable(CommmonButton& b) {
        const bool enabled = b._button->enabled();
        // The two backgrounds must be opposites, with the enabled one following the button, so a
        // button whose look and behaviour disagree fails here.
        EXPECT_EQ(b._enabledBG->enabled(), enabled);
        EXPECT_NE(b._disabledBG->enabled(), enabled);
        return enabled;
    }
    // Walks forward only, and the stop must exist: past the last egg the next arrow is off, the
    // index stops growing and this loop would not end.
    void WalkTo(int stop) {
        while (EggShop::Instance->_currentItemIndex < stop) Step("ShopItemNextButton");
    }
    // After the start, which may have given the daily diamond.
    void SetBalances(int coins, int diamonds) {
        GameManager::SetCoins(coins);
        DiamondsCollector::Instance->SetDiamonds(diamonds);
    }
};

TEST_F(ShopButtonsScene, ThePriceMustBeCoveredAndAnEqualBalanceIsEnough) {
    struct Case {
        const char* egg;
        int stop, coins, diamonds;
        const char* price;
        const char* currency;
        bool pressable;
    };
    // Each price is tried one short and exact: 499 and 500 coins for the black egg, 19 and 20
    // diamonds for the Christmas egg.
    const Case cases[] = {
        {"BLACK", 1, kBlackPrice - 1, 0, "500", "coin", false},
        {"BLACK", 1, kBlackPrice, 0, "500", "coin", true},
        {"CHRISTMAS", kChristmasStop, 0, kChristmasPrice - 1, "20", "diamond", false},
        {"CHRISTMAS", kChristmasStop, 100000, kChristmasPrice, "20", "diamond", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.egg << " with " << c.coins << " coins, " << c.diamonds << " diamonds");
        FreshInstall();
        InstallAds();
        Frame();
        // Set after the first frame, so that a daily diamond cannot upset the exact amounts, and
        // before the flight, so that the buttons meet the new balance on arrival.
        SetBalances(c.coins, c.diamonds);
        GoToShop();
        WalkTo(c.stop);
        ASSERT_EQ(ShownEgg(), c.egg);
        EXPECT_TRUE(Shown("ShopBuyButton"));
        EXPECT_FALSE(Shown("EggSelectedButton"));
        EXPECT_EQ(TextOf(Buy()._text), c.price);
        EXPECT_EQ(Buy().icon->sprite->name, c.currency);
        EXPECT_EQ(Pressable(Buy()), c.pressable);
    }
}

TEST_F(ShopButtonsScene, BuyingWithEitherCurrencyShowsTheSelectButtonAndSelectsNothingYet) {
    struct Case {
        const char* egg;
        int stop, coins, diamonds, coinsAfter, diamondsAfter;
    };
    // Each purchase must touch one currency only: black takes 500 coins and leaves the 3 diamonds,
    // Christmas takes 20 diamonds and leaves the 7 coins.
    for (Case c : {Case{"BLACK", 1, kBlackPrice, 3, 0, 3}, Case{"CHRISTMAS", kChristmasStop, 7, 20, 7, 0}}) {
        SCOPED_TRACE(c.egg);
        FreshInstall();
        InstallAds();
        Frame();
        SetBalances(c.coins, c.diamonds);
        GoToShop();
        WalkTo(c.stop);
        // Created after the walk, whose steps send the same message, so the single one counted
        // below comes from the purchase.
        BusRecorder bus({MessengerKeys::ShopItemChanged});
        TapObject("ShopBuyButton");
        EXPECT_EQ(GameManager::Coins(), c.coinsAfter);
        EXPECT_EQ(DiamondsCollector::Instance->GetDiamonds(), c.diamondsAfter);
        EXPECT_TRUE(store().GetBool(std::string(CONS::EGG_BOUGHT_) + c.egg));
        EXPECT_EQ(bus.Count(MessengerKeys::ShopItemChanged), 1);
        EXPECT_FALSE(Shown("ShopBuyButton"));
        ASSERT_TRUE(Shown("EggSelectedButton"));
        EXPECT_EQ(TextOf(Select()._text), "Select");
        EXPECT_TRUE(Pressable(Select()));
        EXPECT_EQ(PlayCount("rewardEarned"), 1);
        // Getting the fallback of -1 back means that no selection has been stored at all.
        EXPECT_EQ(store().GetLong(CONS::SELECTED_EGG, -1), -1) << "a purchase selected the egg";
        EXPECT_TRUE(Events("SHOP_egg_selected_button").empty());
    }
}

TEST_F(ShopButtonsScene, CoinsEarnedWhileTheEggIsOnShowAreKeptAndASpentBalanceBuysNothing) {
    struct Case {
        const char* what;
        int coinsAtClick;
        bool buys;
        int coinsAfter;
    };
    // The price comes off the balance at the moment of the click: 620 - 500 leaves 120, while 499
    // is refused and stays 499.
    for (Case c : {Case{"the collector added 120", kBlackPrice + 120, true, 120},
                   Case{"the balance fell below the price", kBlackPrice - 1, false, kBlackPrice - 1}}) {
        SCOPED_TRACE(c.what);
        FreshInstall();
        InstallAds();
        Frame();
        SetBalances(kBlackPrice, 0);
        GoToShop();
        WalkTo(1);
        ASSERT_TRUE(Pressable(Buy()));
        // No frame runs between this and the tap, so the button still looks pressable from the
        // balance of 500 and the click itself has to check the coins.
        GameManager::SetCoins(c.coinsAtClick);  // after the button's last refresh
        TapObject("ShopBuyButton");
        EXPECT_EQ(GameManager::Coins(), c.coinsAfter);
        EXPECT_EQ(store().GetBool(std::string(CONS::EGG_BOUGHT_) + "BLACK"), c.buys);
        EXPECT_EQ(Shown("ShopBuyButton"), !c.buys);
        if (!c.buys) {
            // A refusal must also refresh the button, which was pressable until the click.
            EXPECT_FALSE(Pressable(Buy())) << "the refused button still offers the purchase";
        }
    }
}

TEST_F(ShopButtonsScene, TheSelectedEggReadsSelectedAndAnyOtherBoughtEggCanBeSelected) {
    // Black is left unbought, so the walk from gold to red passes an egg that must offer the buy
    // button instead.
    store().SetBool(std::string(CONS::EGG_BOUGHT_) + "GOLD", true);
    store().SetBool(std::string(CONS::EGG_BOUGHT_) + "RED", true);
    Frame();
    GoToShop();
    // With nothing stored, the gold egg counts as selected.
    ASSERT_TRUE(Shown("EggSelectedButton"));
    EXPECT_FALSE(Shown("ShopBuyButton"));
    EXPECT_EQ(TextOf(Select()._text), "Selected");
    EXPECT_FALSE(Pressable(Select()));
    Step("ShopItemNextButton");  // black, not bought
    EXPECT_FALSE(Shown("EggSelectedButton"));
    EXPECT_TRUE(Shown("ShopBuyButton"));
    Step("ShopItemNextButton");  // red, bought
    EXPECT_EQ(TextOf(Select()._text), "Select");
    ASSERT_TRUE(Pressable(Select()));

    TapObject("EggSelectedButton");
    EXPECT_EQ(CommonUtils::GetEggType(CONS::SELECTED_EGG), EGG_TYPE::RED);
    EXPECT_EQ(TextOf(Select()._text), "Selected");
    EXPECT_FALSE(Pressable(Select()));
    // Compared as a whole list: exactly one event, naming the red egg.
    EXPECT_EQ(Events("SHOP_egg_selected_button"), (std::vector<sdk::AnalyticsParameters>{{{"eggtype", "RED"}}}));
    Step("ShopItemPrevButton");
    Step("ShopItemPrevButton");  // gold, bought and no longer the selected one
    // Gold was not touched since the walk began; its caption changed because the stored selection
    // now names red.
    EXPECT_EQ(TextOf(Select()._text), "Select");
    EXPECT_TRUE(Pressable(Select()));
}
