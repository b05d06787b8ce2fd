// The upgrade buttons: paying and the balance, the one-time purchases and their saved flag, the advert
// upgrades with their waiting period and their price taken only for an earned reward, and the panel's build.
#include "platform/engine/ui/RawImage.h"
#include "tests/collectors/screen/CollectorScreen.h"
#include "ui/widgets/SlideUpView.h"

using namespace collector_screen_test;

namespace {

// Runs the upgrade panel on four small test definitions, one of each kind, instead of the game's
// own list. The starting values behind the expected numbers are a rate of 2 a minute and a
// capacity of 300.
class UpgradeTest : public CollectorScreen {
protected:
    // A new process with the four test definitions, `diamonds` in the wallet, the collector's screen open.
    void Open(int diamonds, int price = 10) {
        // The saved data is not cleared here, so a test that has saved an upgrade must call
        // ClearData() before it opens again.
        EndProcess();
        Launch(FourUpgrades(price));
        Saved(0, 0, diamonds);
        OpenCollector();
        OpenPanel();
    }
    CoinsCollectorUpgradeButton& Button(Kind kind) {
        // Returns the first match, which is enough while each kind occurs once in the list. The
        // reference belongs to the running process, so fetch it again after a new Open().
        for (CoinsCollectorUpgradeButton* b : UpgradeButtons())
            if (b->_buttonType == kind) return *b;
        throw std::runtime_error("no button of that kind");
    }
    void Click(Kind kind) { Tap(*Button(kind)._section); }
    bool EnabledLook(Kind kind) {
        CoinsCollectorUpgradeButton& b = Button(kind);
        // Both backgrounds are checked, so a button with both on or both off does not count as
        // enabled.
        return b.bgEnable->activeSelf() && !b.bgDisable->activeSelf();
    }
    bool BoughtLook(Kind kind) {
        CoinsCollectorUpgradeButton& b = Button(kind);
        // The label has to be visible in the hierarchy, so the panel must be open. The price and
        // its icon must be switched off themselves; a hidden parent would not be enough.
        return !EnabledLook(kind) && b.textBought->gameObject().activeInHierarchy() &&
               !b.textPrice->gameObject().activeSelf() && !b.IconPriceImage->gameObject().activeSelf();
    }
    int Diamonds() { return DiamondsCollector::Instance->GetDiamonds(); }
    // Moves the device clock on without game time (the waiting period reads the clock).
    void ClockOn(double seconds) {
        engine().clock().Shift(seconds);
        Frame();
    }
};

}  // namespace

TEST_F(UpgradeTest, FourDefinitionsMakeFourButtonsInListOrderEachSetUpForItsKind) {
    Open(0);
    std::vector<CoinsCollectorUpgradeButton*> buttons = UpgradeButtons();
    ASSERT_EQ(buttons.size(), 4u);
    CoinsCollectorPowerUpView& view = *CoinsCollectorPowerUpView::Instance();
    struct Expect {
        Kind kind;
        const char* value;
        const char* id;
        bool capacityIcon, advert;
    };
    // The order matters: entry i is compared with button i, so this table has to follow the order
    // of the definitions.
    const Expect expected[] = {{Kind::PER_MINUTE, "+3", "CC_UPGRADE_TEST_RATE", false, false},
                               {Kind::CAPACITY, "+200", "CC_UPGRADE_TEST_CAPACITY", true, false},
                               {Kind::AD_PER_MINUTE, "+1", "CC_UPGRADE_TEST_AD_RATE", false, true},
                               {Kind::AD_CAPACITY, "+50", "CC_UPGRADE_TEST_AD_CAPACITY", true, true}};
    for (size_t i = 0; i < 4; ++i) {
        const Expect& e = expected[i];
        CoinsCollectorUpgradeButton& b = *buttons[i];
        SCOPED_TRACE(e.id);
        EXPECT_EQ(b.gameObject().name(), "I_UpgradeButton(Clone)");
        EXPECT_EQ(b.transform().parent()->gameObject().name(), "Body");
        EXPECT_EQ(b._buttonType, e.kind);
        EXPECT_EQ(b._id, e.id);
        EXPECT_EQ(b.Price(), 10);
        EXPECT_EQ(b.textValue->text, e.value);
        EXPECT_EQ(b.IconValueImage->texture, e.capacityIcon ? view.capacityTexture : view.timeTexture);
        EXPECT_EQ(b.IconPriceImage->texture, e.advert ? view.videoTexture : view.diamondTexture);
        // An advert button hides its number, but the price is still set and is charged when the
        // reward is earned.
        EXPECT_EQ(b.textPrice->gameObject().activeSelf(), !e.advert);
        EXPECT_EQ(b.textPrice->text, "10");
        EXPECT_EQ(b.textBought->text, "Bought");
        EXPECT_FALSE(b.textBought->gameObject().activeSelf());
        auto* icon = b.IconPriceImage->rectTransform();
        if (e.advert) {
            // 45 in from the row's left edge and 5 down from its top, its size kept.
            EXPECT_EQ(icon->anchorMin(), (engine::Vec2{0, 1}));
            // The anchor (0, 1) is the top left corner and y grows upwards, so 5 down is written
            // as -5.
            EXPECT_EQ(icon->anchoredPosition(), (engine::Vec2{45, -5}));
            EXPECT_EQ(icon->rect().size(), (engine::Vec2{70, 70}));
        }
    }
    EXPECT_EQ(view.capacityTexture->filterMode, engine::FilterMode::Point);
    EXPECT_EQ(view.timeTexture->filterMode, engine::FilterMode::Bilinear);
    EXPECT_EQ(view.capacityTexture->name, "icon_capacity4");
}

TEST_F(UpgradeTest, ABalanceEqualToThePriceBuysAndOneLessDoesNot) {
    struct Case {
        const char* name;
        int diamonds;
        bool buys;
    };
    // The balance may equal the price: 10 against 10 buys and leaves 0, while 9 against 10 changes
    // nothing.
    for (Case c : {Case{"equal to the price", 10, true}, Case{"one less", 9, false}}) {
        SCOPED_TRACE(c.name);
        // No application quit is sent between the cases and the data is not cleared. The second
        // case still expects the rate to be 2 and the flag to be unset.
        Open(c.diamonds);
        // The look is checked before the click, because the colour of the button must agree with
        // what the click will do.
        EXPECT_EQ(EnabledLook(Kind::PER_MINUTE), c.buys);
        Click(Kind::PER_MINUTE);
        EXPECT_EQ(Diamonds(), c.buys ? c.diamonds - 10 : c.diamonds);
        EXPECT_EQ(collector().GetCoinsPerMinute(), c.buys ? 2 + 3 : 2);
        EXPECT_EQ(store().GetBool("CC_UPGRADE_TEST_RATE"), c.buys);
        EXPECT_EQ(PlayCount("powerUpButton"), c.buys ? 1 : 0);
    }
}

TEST_F(UpgradeTest, BuyingAOneTimeUpgradeRaisesTheCollectorAndStaysBoughtAfterARestart) {
    struct Case {
        Kind kind;
        const char* id;
        const char* parameter;
        int rate, capacity;
    };
    // Each case raises one value and must leave the other alone: 2 + 3 = 5 with capacity 300, or
    // 300 + 200 = 500 with rate 2.
    for (Case c : {Case{Kind::PER_MINUTE, "CC_UPGRADE_TEST_RATE", "per_minute", 5, 300},
                   Case{Kind::CAPACITY, "CC_UPGRADE_TEST_CAPACITY", "capacity", 2, 500}}) {
        SCOPED_TRACE(c.id);
        // The pass before this one quit and saved. Without the clearing, its rate of 5 would carry
        // over into the capacity case, which expects 2.
        ClearData();
        // 25 pays for two purchases at 10. The second click can therefore be ignored only because
        // the upgrade is bought, not for lack of diamonds.
        Open(25);
        Click(c.kind);
        EXPECT_EQ(Diamonds(), 15);
        EXPECT_EQ(collector().GetCoinsPerMinute(), c.rate);
        EXPECT_EQ(collector().GetMaxCoinsCapacity(), c.capacity);
        EXPECT_EQ(Find("GoldPerMinuteText")->GetComponent<engine::Text>()->text,
                  "+" + std::to_string(c.rate) + " per minute");
        EXPECT_EQ(BarText(), "0/" + std::to_string(c.capacity));
        EXPECT_TRUE(BoughtLook(c.kind));
        EXPECT_EQ(analytics->events.back().name, "COINS_COLLECTOR__power_up");
        // The event carries the amount of the upgrade, "3" or "200", not the new total.
        EXPECT_EQ(analytics->events.back().parameters,
                  (sdk::AnalyticsParameters{{c.parameter, c.kind == Kind::PER_MINUTE ? "3" : "200"}}));
        Click(c.kind);  // bought: ignored
        EXPECT_EQ(Diamonds(), 15);

        // The quit is sent before the process ends so that the state gets saved. Open() is not
        // used for the restart, since it would write a new wallet over the saved 15 diamonds.
        engine().SendApplicationQuit();
        EndProcess();
        Launch(FourUpgrades());
        OpenCollector();
        OpenPanel();
        EXPECT_TRUE(BoughtLook(c.kind));
        EXPECT_EQ(collector().GetCoinsPerMinute(), c.rate) << "the upgrade reached the save with the collector";
        EXPECT_EQ(collector().GetMaxCoinsCapacity(), c.capacity);
        Click(c.kind);
        EXPECT_EQ(Diamonds(), 15);
        EXPECT_EQ(collector().GetCoinsPerMinute(), c.rate);
    }
}

TEST_F(UpgradeTest, TwoDefinitionsWithOneIdShareTheirBoughtFlag) {
    EndProcess();
    // The two definitions differ in kind and amount and share only the id, which is the key of the
    // bought flag.
    Launch(std::make_shared<const CoinsCollectorUpgradeSetup>(std::vector<CoinsCollectorUpgradeButtonSet>{
        {Kind::PER_MINUTE, 1, 5, "CC_UPGRADE_SHARED"}, {Kind::CAPACITY, 100, 5, "CC_UPGRADE_SHARED"}}));
    Saved(0, 0, 20);
    OpenCollector();
    OpenPanel();
    std::vector<CoinsCollectorUpgradeButton*> buttons = UpgradeButtons();
    ASSERT_EQ(buttons.size(), 2u);
    Tap(*buttons[0]->_section);
    EXPECT_EQ(Diamonds(), 15);
    // The second button was never clicked, yet it counts as bought because the state is looked up
    // by id. Its own click then costs nothing, although 15 diamonds would cover the price of 5,
    // and the capacity stays at 300.
    EXPECT_TRUE(buttons[1]->isBoughtState());
    Tap(*buttons[1]->_section);
    EXPECT_EQ(Diamonds(), 15);
    EXPECT_EQ(collector().GetMaxCoinsCapacity(), 300);

    engine().SendApplicationQuit();
    EndProcess();
    Launch(std::make_shared<const CoinsCollectorUpgradeSetup>(std::vector<CoinsCollectorUpgradeButtonSet>{
        {Kind::PER_MINUTE, 1, 5, "CC_UPGRADE_SHARED"}, {Kind::CAPACITY, 100, 5, "CC_UPGRADE_SHARED"}}));
    OpenCollector();
    OpenPanel();
    // After the restart both buttons find the shared flag while they are set up, so both show the
    // label.
    for (CoinsCollectorUpgradeButton* b : UpgradeButtons()) EXPECT_TRUE(b->textBought->gameObject().activeSelf());
}

TEST_F(UpgradeTest, WithoutAWalletEveryButtonLooksDisabledAndIgnoresClicks) {
    EndProcess();
    // With a price of 0 no balance could be too small, so only the absent wallet can disable the
    // buttons.
    Launch(FourUpgrades(0));
    Saved(0, 0, 50);
    Frame();
    // The wallet goes before the collector's scene loads, so the buttons are built without one.
    engine().Destroy(&DiamondsCollector::Instance->gameObject());
    SceneUtils::GoToScene(SCENE_NAME::CoinsCollector);
    Frames(2);
    OpenPanel();
    // An advert is ready, so the advert buttons are on show too and their clicks are refused for
    // the same reason.
    RewardedLoads();
    for (CoinsCollectorUpgradeButton* b : UpgradeButtons()) {
        SCOPED_TRACE(UpgradeButtonTypeName(b->_buttonType));
        EXPECT_FALSE(b->bgEnable->activeSelf());
        EXPECT_TRUE(b->bgDisable->activeSelf());
        Tap(*b->_section);
    }
    EXPECT_EQ(collector().GetCoinsPerMinute(), 2);
    EXPECT_EQ(collector().GetMaxCoinsCapacity(), 300);
    EXPECT_EQ(Rewarded().shows, 0);
}

TEST_F(UpgradeTest, AnAdvertUpgradeIsHiddenWithoutAnAdvertAndFollowsTheLoads) {
    Open(20);
    // Only the section inside the button is switched off. The button object stays and can react to
    // the next load.
    EXPECT_FALSE(Button(Kind::AD_PER_MINUTE)._section->activeSelf());
    EXPECT_TRUE(Button(Kind::PER_MINUTE)._section->activeSelf());
    RewardedLoads();
    EXPECT_TRUE(Button(Kind::AD_PER_MINUTE)._section->activeSelf());
    EXPECT_TRUE(Button(Kind::AD_CAPACITY)._section->activeSelf());
    Rewarded().FailLoad();
    Frame();
    EXPECT_FALSE(Button(Kind::AD_CAPACITY)._section->activeSelf());
    EXPECT_TRUE(Button(Kind::CAPACITY)._section->activeSelf()) << "the one-time kinds ignore the adverts";
}

TEST_F(UpgradeTest, AnAdvertUpgradeTakesItsPriceOnlyWhenTheRewardIsEarned) {
    Open(12);
    RewardedLoads();
    Click(Kind::AD_PER_MINUTE);
    EXPECT_EQ(Rewarded().shows, 1);
    EXPECT_EQ(Diamonds(), 12) << "nothing is taken before the advert has paid out";
    // Closing without a reward must leave both the wallet and the rate as they were.
    Rewarded().Close();
    Frames(2);
    EXPECT_EQ(Diamonds(), 12) << "a closed advert costs nothing";
    EXPECT_EQ(collector().GetCoinsPerMinute(), 2);

    // The first advert was used up by being shown, so another has to load before the second try.
    RewardedLoads();
    Click(Kind::AD_PER_MINUTE);
    Rewarded().EarnReward();
    Frame();
    // Price and upgrade are settled together at the reward: 12 - 10 = 2 diamonds, and a rate of 2
    // + 1 = 3.
    EXPECT_EQ(Diamonds(), 2);
    EXPECT_EQ(collector().GetCoinsPerMinute(), 3);
    EXPECT_EQ(Find("GoldPerMinuteText")->GetComponent<engine::Text>()->text, "+3 per minute");
    EXPECT_EQ(EventCount("AD__coins_collector__per_minute"), 1);
    EXPECT_EQ(PlayCount("rewardEarned"), 1);
    EXPECT_FALSE(store().GetBool("CC_UPGRADE_TEST_AD_RATE")) << "an advert upgrade is never bought";
}

TEST_F(UpgradeTest, AnAdvertUpgradeStillNeedsTheBalanceToBeClicked) {
    // One diamond short of the price with an advert loaded, so the balance alone stops the click.
    Open(9);
    RewardedLoads();
    Click(Kind::AD_CAPACITY);
    EXPECT_EQ(Rewarded().shows, 0);
    EXPECT_EQ(Diamonds(), 9);
}

TEST_F(UpgradeTest, AnAdvertUpgradeClickedWithNoAdvertLoadedShowsNothingAndCostsNothing) {
    // 20 diamonds cover the price, which leaves the used advert as the only reason for nothing to
    // happen.
    Open(20);
    RewardedLoads();
    Rewarded().Show();  // the loaded advert is used up elsewhere; the button still shows until told otherwise
    Click(Kind::AD_CAPACITY);
    EXPECT_EQ(Diamonds(), 20);
    EXPECT_EQ(collector().GetMaxCoinsCapacity(), 300);
    EXPECT_EQ(EventCount("AD__coins_collector__capacity"), 0);
}

TEST_F(UpgradeTest, AfterAnAdvertRewardTheSameKindWaitsMoreThanTenSeconds) {
    // No diamonds and a price of 0 always pass the balance check, so only the waiting period
    // decides.
    Open(0, 0);
    RewardedLoads();
    Click(Kind::AD_CAPACITY);
    Rewarded().EarnReward();
    Frame();
    // Asserted because the steps below measure from the time stored with this reward.
    ASSERT_EQ(collector().GetMaxCoinsCapacity(), 350);
    const engine::DateTime rewarded = GameManager::LastRewardedAdCC_Capacity;
    // A refused click does not use up an advert, so this one lasts until the step that is
    // accepted.
    RewardedLoads();
    struct Step {
        double secondsAfter;
        bool accepted;
    };
    // The limit is exclusive: at 10 s the click is still refused. The 10.05 s step lies three
    // frames past it, more than the one frame of tolerance allowed below.
    for (Step s : {Step{5, false}, Step{10.0, false}, Step{10.05, true}}) {
        SCOPED_TRACE(testing::Message() << s.secondsAfter << " s after the reward");
        const double now = CoinsCollectorUpgradeButton::SecondsBetween(rewarded, engine().clock().Now());
        // The shift covers what is left after the time already passed and the two frames still to
        // run. With 1/60 s gone and a mark of 5 s, it is 5 - 3/60 = 4.95 s.
        engine().clock().Shift(s.secondsAfter - now - 2.0 / 60);  // the tap's two frames bring it to the mark
        Frame();
        const int shows = Rewarded().shows;
        const engine::Vec2 at =
            Button(Kind::AD_CAPACITY)._section->GetComponent<engine::RectTransform>()->GetScreenRect().center();
        // Press and release are sent by hand so that the clock and the number of shows can be read
        // right after the release, before another frame runs.
        engine().input().Press(at);
        Frame();
        engine().input().Release(at);
        EXPECT_NEAR(CoinsCollectorUpgradeButton::SecondsBetween(rewarded, engine().clock().Now()), s.secondsAfter,
                    1.0 / 60 + 1e-3);
        EXPECT_EQ(Rewarded().shows - shows, s.accepted ? 1 : 0);
        Frame();
    }
    EXPECT_TRUE(Button(Kind::AD_PER_MINUTE).IsInteractable) << "each advert kind waits for its own reward only";
}
