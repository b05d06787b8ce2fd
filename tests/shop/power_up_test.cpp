// The tap power panel: the four purchases against the coins, their bought state across a restart, the
// advert bonus and its waiting period, the slide and the taps it keeps from the egg, and its sleep while
// closed (its rows current the moment it opens).
#include "gameplay/EggHelper.h"
#include "platform/engine/ui/RectTransform.h"
#include "shop/PowerUpView.h"
#include "tests/shop/ShopScene.h"

using namespace shop_test;

namespace {

constexpr float kSlide = 0.5f;  // the panel's slide and a little more

}  // namespace

class PowerUpScene : public ShopScene {
protected:
    // A part of the panel, found also while the closed panel sleeps: what it will show when it opens.
    engine::GameObject& Part(const std::string& name) {
        for (auto* rect : Object("PowerUpPanel").GetComponentsInChildren<engine::RectTransform>(true))
            if (rect->gameObject().name() == name) return rect->gameObject();
        ADD_FAILURE() << name;
        return Object("PowerUpPanel");
    }
    engine::GameObject& Purchase(int n) { return Part("BuyPowerUp" + std::to_string(n)); }
    // The normal look: the button on, its first picture shown and its second hidden.
    bool LooksBuyable(engine::GameObject& button) {
        auto images = button.GetComponentsInChildren<engine::Image>(true);
        const bool normal = images.at(0)->enabled() && !images.at(1)->enabled();
        EXPECT_EQ(normal, button.GetComponent<engine::Button>()->enabled()) << button.name();
        return normal;
    }
    std::string Caption(engine::GameObject& button) { return button.GetComponentInChildren<engine::Text>(true)->text; }
    void OpenPanel() {
        TapObject("OpenPowerUpsButton");
        Seconds(kSlide);
    }
    void ClosePanel() {
        TapObject("PowerUpCloseButton");
        Seconds(kSlide);
    }
    // Closed and at rest, the panel sleeps: its rows inactive and its own picture off.
    bool Asleep() {
        engine::GameObject& panel = Object("PowerUpPanel");
        const bool pictureOff = !panel.GetComponent<engine::Image>()->enabled();
        EXPECT_EQ(pictureOff, !Shown("PowerUp1"));
        return pictureOff;
    }
    engine::Button& AdvertButton() { return *Part("AdButton").GetComponent<engine::Button>(); }
    sdk::testing::FakeAd* Rewarded() { return ads->Last(sdk::AdKind::Rewarded); }
};

TEST_F(PowerUpScene, APurchaseTakesAnEqualBalanceThoughItLooksBuyableOnlyAboveThePrice) {
    struct Case {
        int coins;
        bool looksBuyable, buys;
    };
    for (Case c : {Case{199, false, false}, Case{200, false, true}, Case{201, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.coins << " coins against 200");
        FreshInstall();
        InstallAds();
        store().SetInt(CONS::COINS_COUNT, c.coins);
        Frame();
        EXPECT_EQ(Caption(Purchase(1)), "200");
        EXPECT_EQ(Part("PowerUp1").GetComponentInChildren<engine::Text>(true)->text, "+1");
        EXPECT_EQ(LooksBuyable(Purchase(1)), c.looksBuyable);
        EXPECT_FALSE(LooksBuyable(Purchase(2)));

        OpenPanel();
        TapObject("BuyPowerUp1");
        EXPECT_EQ(GameManager::Coins(), c.buys ? c.coins - 200 : c.coins);
        EXPECT_EQ(GameManager::TapPower(), c.buys ? 2 : 1);
        EXPECT_EQ(Caption(Purchase(1)), c.buys ? "Bought" : "200");
        EXPECT_FALSE(LooksBuyable(Purchase(1)));
        EXPECT_EQ(Events("POWER_UP_add_power").size(), c.buys ? 1u : 0u);
        EXPECT_EQ(PlayCount("powerUpButton"), c.buys ? 1 : 0);
        EXPECT_EQ(store().GetInt("TAP_POWER_1"), c.buys ? std::optional<int>(1) : std::nullopt);
        if (c.buys) {
            EXPECT_EQ(Events("POWER_UP_add_power")[0], (sdk::AnalyticsParameters{{"power", "1"}}));
        }

        // A second tap on a bought purchase takes nothing.
        TapObject("BuyPowerUp1");
        EXPECT_EQ(GameManager::Coins(), c.buys ? c.coins - 200 : c.coins);
    }
}

TEST_F(PowerUpScene, ABoughtPurchaseStartsDisabledAndShowsItsCaptionASecondAfterARestart) {
    store().SetInt(CONS::COINS_COUNT, 50000);
    Frame();
    OpenPanel();
    TapObject("BuyPowerUp3");
    ASSERT_EQ(GameManager::TapPower(), 4);
    Relaunch();
    InstallAds();
    Frame();
    EXPECT_FALSE(LooksBuyable(Purchase(3)));
    EXPECT_TRUE(LooksBuyable(Purchase(4)));
    Seconds(0.9);
    EXPECT_EQ(Caption(Purchase(3)), "5,000");
    Seconds(0.2);
    EXPECT_EQ(Caption(Purchase(3)), "Bought");

    OpenPanel();
    TapObject("BuyPowerUp3");
    EXPECT_EQ(GameManager::Coins(), 45000);
    EXPECT_EQ(GameManager::TapPower(), 4);
}

TEST_F(PowerUpScene, APriceOfZeroIsNeverBought) {
    store().SetInt(CONS::COINS_COUNT, 5);
    PowerUpView::Instance->tapPowerPrice1 = 0;
    Frame();
    EXPECT_TRUE(LooksBuyable(Purchase(1)));
    OpenPanel();
    TapObject("BuyPowerUp1");
    EXPECT_EQ(GameManager::Coins(), 5);
    EXPECT_EQ(GameManager::TapPower(), 1);
    EXPECT_TRUE(engine().log().Contains("Not enough money for buying power ups"));
}

// Each load and failure, whether it comes while the panel is open or while it is closed and asleep.
TEST_F(PowerUpScene, TheAdvertSectionFollowsTheRewardedAdvertsLoads) {
    struct Step {
        const char* what;
        bool closedMeanwhile;  // the news comes while the panel is closed and asleep
        bool loads;            // a load that succeeds, or one that fails
    };
    const Step steps[] = {
        {"a load while closed", true, true},
        {"a failure while open", false, false},
        {"a load while open", false, true},
        {"a failure while closed", true, false},
    };
    Frame();
    OpenPanel();
    EXPECT_FALSE(Shown("PowerUpAd"));
    bool open = true;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.closedMeanwhile && open) ClosePanel();
        if (!step.closedMeanwhile && !open) OpenPanel();
        step.loads ? Rewarded()->SucceedLoad() : Rewarded()->FailLoad();
        Frame();
        if (step.closedMeanwhile) OpenPanel();
        open = true;
        EXPECT_EQ(Shown("PowerUpAd"), step.loads);
        if (step.loads) EXPECT_TRUE(LooksBuyable(Object("AdButton")));
    }
}

// Closed, the panel sits below the screen asleep, so that no frame builds it and no press walks it; coins
// that change meanwhile show on its rows in the very frame it starts to open, and it sleeps again once it
// has closed.
TEST_F(PowerUpScene, AClosedPanelSleepsAndItsRowsAreCurrentWhenItOpens) {
    store().SetInt(CONS::COINS_COUNT, 150);
    Seconds(kSlide);
    EXPECT_TRUE(Asleep());
    GameManager::SetCoins(1500);
    TapObject("OpenPowerUpsButton");
    EXPECT_FALSE(Asleep());
    EXPECT_TRUE(LooksBuyable(Purchase(1)));
    EXPECT_TRUE(LooksBuyable(Purchase(2)));
    EXPECT_FALSE(LooksBuyable(Purchase(3)));
    EXPECT_EQ(Caption(Purchase(2)), "1,000");
    Seconds(kSlide);
    EXPECT_FALSE(Asleep());
    TapObject("PowerUpCloseButton");
    Frame();
    EXPECT_FALSE(Asleep()) << "still sliding down";
    Seconds(kSlide);
    EXPECT_TRUE(Asleep());
}

TEST_F(PowerUpScene, TheAdvertBonusAddsFiveAndThenWaitsTenSeconds) {
    Frame();
    Rewarded()->SucceedLoad();
    Frame();
    OpenPanel();
    EXPECT_TRUE(AdvertButton().interactable);
    TapObject("AdButton");
    EXPECT_EQ(Events("AD_power_up_try_to_get").size(), 1u);
    EXPECT_EQ(Rewarded()->shows, 1);
    Rewarded()->EarnReward();
    Frame();
    EXPECT_EQ(GameManager::TapPower(), 6);
    EXPECT_EQ(Events("AD_power_up_taken").size(), 1u);
    EXPECT_EQ(PlayCount("rewardEarned"), 1);
    EXPECT_FALSE(AdvertButton().interactable);

    // Measured on the device's clock from the moment of the reward, to the millisecond.
    const engine::DateTime rewarded = GameManager::LastRewardedAdPowerUpView;
    auto& clock = dynamic_cast<engine::SimulatedClock&>(engine().clock());
    auto frameEndingAt = [&](double sinceReward) {
        clock.Set(double(rewarded.ToUnixSeconds()) + rewarded.millisecond / 1000.0 + sinceReward - 1.0 / 60.0);
        Frame();
    };
    struct Case {
        double since;
        bool ready;
    };
    for (Case c : {Case{9.9, false}, Case{10.0, false}, Case{10.001, true}}) {
        SCOPED_TRACE(testing::Message() << c.since << " s after the reward");
        frameEndingAt(c.since);
        EXPECT_EQ(AdvertButton().interactable, c.ready);
    }
}

TEST_F(PowerUpScene, ThePanelSlidesUpOverTheEggAndKeepsItsTapsUntilItSlidesDown) {
    Frame();
    const float screenHeight = float(engine().application().screenHeight);
    engine::RectTransform& panel = *Object("PowerUpPanel").GetComponent<engine::RectTransform>();
    EXPECT_GE(panel.GetScreenRect().y, screenHeight) << "the panel shows before it is opened";

    OpenPanel();
    EXPECT_NEAR(panel.GetScreenRect().max().y, screenHeight, 1.0f);
    EXPECT_EQ(Events("MAIN_open_powerup_screen").size(), 1u);
    TapObject("PlayerEgg", 2);
    EXPECT_EQ(GameManager::Coins(), 0);

    TapObject("PowerUpCloseButton");
    Seconds(kSlide);
    EXPECT_GE(panel.GetScreenRect().y, screenHeight);
    TapObject("PlayerEgg");
    EXPECT_EQ(GameManager::Coins(), 1);
    EXPECT_EQ(PlayCount("interfaceClick"), 2);
    EXPECT_EQ(Events("MAIN_open_powerup_screen").size(), 1u);
}
