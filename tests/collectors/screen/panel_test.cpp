// The upgrade panel on the collector's screen: down and out of view at first, slid up by the upgrade
// button and down by its close button, with the events of both.
#include "tests/collectors/screen/CollectorScreen.h"
#include "ui/widgets/SlideUpView.h"

using namespace collector_screen_test;

TEST_F(CollectorScreen, ThePanelSlidesUpOnTheUpgradeButtonAndDownOnItsCloseButton) {
    Saved(0, 0, 0);
    OpenCollector();
    SlideUpView& panel = *CoinsCollectorPowerUpView::Instance()->SlideUpViewScript;
    auto top = [&] { return panel.gameObject().GetComponent<engine::RectTransform>()->GetScreenRect().y; };
    const float screenHeight = float(engine().application().screenHeight);
    EXPECT_GE(top(), screenHeight) << "closed, the panel lies wholly below the screen";
    EXPECT_EQ(panel._titlePowerUp->text, "UPGRADES");

    Tap("UpgradeButtonOpen");
    EXPECT_EQ(EventCount("COINS_COLLECTOR_open_powerup_screen"), 1);
    EXPECT_EQ(PlayCount("interfaceClick"), 1);
    Frames(8);  // part of the way
    const float halfWay = top();
    Seconds(0.6);
    EXPECT_GT(halfWay, top()) << "it moves over several frames";
    EXPECT_LT(halfWay, screenHeight);
    EXPECT_LT(top(), screenHeight / 2) << "open, it covers most of the screen";

    Tap("ButtonClose");
    Seconds(0.6);
    EXPECT_GE(top(), screenHeight);
    EXPECT_EQ(EventCount("COINS_COLLECTOR_close_powerup_screen"), 1);
    EXPECT_EQ(PlayCount("interfaceClick"), 2);
}

TEST_F(CollectorScreen, TheGameAssetGivesTheUpgradePanelItsButtons) {
    Saved(0, 0, 0);
    OpenCollector();
    std::vector<CoinsCollectorUpgradeButton*> buttons = UpgradeButtons();
    EXPECT_EQ(buttons.size(), 6u);
    EXPECT_FALSE(engine().log().Contains("upgrades could not be read"));
}
