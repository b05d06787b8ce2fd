// The popup queue on the real main scene: its delays, its order, the input blocker and the open points it
// settles (a popup closes once, one overlay at a time, a popup that cannot be shown gives up its place).
#include "collectors/DiamondsCollector.h"
#include "context/CommonUtils.h"
#include "gameplay/DragonEggSpawner.h"
#include "persistence/CONS.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "tests/ui/UiScene.h"
#include "ui/GameDebug.h"
#include "ui/popups/SpotlightArea.h"

namespace ui_test {
namespace {

// These are the bodies inside the common "Popup(Clone)" frame. The suffix marks a copy made from a
// prefab, so a name is found only once its popup has been created.
constexpr const char* kDiamonds = "Popup_BodyDiamondsDaily(Clone)";
constexpr const char* kChristmas = "Popup_BodyChristmas(Clone)";
constexpr const char* kUnlocked = "Popup_BodyCCUnlocked(Clone)";

// SetUp stops at Launch and runs no frame, so a test can still change what the scene meets at its
// start, such as the Christmas flag or a missing prefab.
class PopupTest : public UiScene {
protected:
    void SetUp() override { Launch(); }
    // The first launch grants the daily diamond; its popup is shown a second later.
    void CloseFirstPopup() {
        // Just over the one-second delay; the 1.2 seconds after the press likewise leave room for
        // the popup to shrink and go. A failed ASSERT in this helper returns from the helper only,
        // not from the test that called it.
        Wait(1.1);
        ASSERT_TRUE(Shown(kDiamonds));
        Tap("ButtonGotIt");
        Wait(1.2);
        ASSERT_FALSE(Shown("Popup(Clone)"));
    }
    // Cracks the current egg through the developer operation, so the tests depend neither on its
    // health nor on the tap power.
    void Crack() { Context::gameDebug()->gameObject().GetComponent<GameDebug>()->DragonEggCrackedEvent(); }
    int EggHealth() { return DragonEggSpawner::CurrentDragonEgg()->GetCurrentHealth(); }
};

TEST_F(PopupTest, DiamondsAndChristmasTogetherComeOneAfterTheOther) {
    GameManager::Instance->isChristmasEvent = true;  // before the scene starts: the bonus is given at start
    Frame();
    // The count includes popups that are still waiting: both are counted before either is on the
    // screen.
    EXPECT_EQ(overlay().OpenedPopupsCount(), 2);
    // 0.95 and then 0.1 more seconds put the two checks on either side of the one-second delay.
    // The 0.9 and 0.2 after the close press do the same for the second popup.
    Wait(0.95);
    EXPECT_FALSE(Shown(kDiamonds)) << "a second's delay";
    Wait(0.1);
    EXPECT_TRUE(Shown(kDiamonds));
    EXPECT_FALSE(Shown(kChristmas));
    Wait(5);
    EXPECT_FALSE(Shown(kChristmas)) << "the Christmas popup waits for the diamonds popup to close";

    Tap("ButtonClose");
    Wait(0.9);
    EXPECT_FALSE(Shown(kChristmas));
    Wait(0.2);
    EXPECT_TRUE(Shown(kChristmas)) << "a second after the close press";
    EXPECT_EQ(overlay().OpenedPopupsCount(), 1);
    // Each popup comes with its own overlay. This message would mean that the second was created
    // while the first was still there.
    EXPECT_FALSE(engine().log().Contains("Multiple instances of SpotlightArea detected!"));
    EXPECT_TRUE(SpotlightArea::Instance);
}

TEST_F(PopupTest, TheGoldCrackShowsTheCollectorPopupWithItsSpotlightThreeSecondsLater) {
    CloseFirstPopup();
    Crack();
    // The checks at 2.9 and 3.1 seconds enclose the three-second delay.
    Wait(2.9);
    EXPECT_FALSE(Shown(kUnlocked));
    Wait(0.2);
    EXPECT_TRUE(Shown(kUnlocked));
    EXPECT_TRUE(Shown("SpotlightCoinsCollectorButton(Clone)"));
    EXPECT_TRUE(engine().log().Contains("ShowOverlayPopup()"));
}

TEST_F(PopupTest, CrackingAnyOtherEggRequestsNoPopup) {
    for (EGG_TYPE type : {EGG_TYPE::BLACK, EGG_TYPE::RED, EGG_TYPE::GREEN, EGG_TYPE::BONUS, EGG_TYPE::CHRISTMAS}) {
        SCOPED_TRACE(EggTypeName(type));
        FreshInstall();
        // Set after the new install and before the first frame, so the scene starts with this egg.
        // The new install also grants the daily diamond again, hence the popup to close in each
        // pass.
        CommonUtils::SetEggType(CONS::SELECTED_EGG, type);
        CloseFirstPopup();
        ASSERT_EQ(DragonEggSpawner::CurrentDragonEgg()->GetEggType(), type);
        Crack();
        // Nothing may even be queued. The four seconds that follow outlast the three-second delay
        // of the gold egg's popup, so a late one would be seen too.
        EXPECT_EQ(overlay().OpenedPopupsCount(), 0);
        Wait(4);
        EXPECT_FALSE(Shown("Popup(Clone)"));
    }
}

TEST_F(PopupTest, TapsWaitForTheShrinkWhileTheInterfaceIsFreedAtThePress) {
    // A button below the popup, where the shrinking popup never reaches.
    engine::GameObject* probe = engine().CreateObject("Probe", &engine().Find("MainCanvas")->transform());
    engine::RectTransform::Ensure(*probe).Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 60}, {300, 120});
    probe->AddComponent<engine::Image>();
    int pressed = 0;
    probe->AddComponent<engine::Button>()->onClick.AddListener([&] { ++pressed; });

    Wait(1.1);
    ASSERT_TRUE(Shown(kDiamonds));
    const int health = EggHealth();
    Tap("PlayerEgg");
    Tap("Probe");
    EXPECT_EQ(EggHealth(), health) << "the egg ignores taps under a popup";
    EXPECT_EQ(pressed, 0) << "the blocker takes the press";

    Tap("ButtonGotIt");
    // The blocker is released within the press, before the shrink has run. The egg has a lock of
    // its own that opens later, which is why the next two taps have different results.
    EXPECT_FALSE(overlay().IsBlocking());
    Tap("Probe");
    EXPECT_EQ(pressed, 1) << "the interface is free from the close press on";
    Tap("PlayerEgg");
    EXPECT_EQ(EggHealth(), health) << "the egg waits for the shrink to end";
    Wait(1.0);
    Tap("PlayerEgg");
    // Exactly one tap's worth is gone, so the earlier taps were dropped and not saved up.
    EXPECT_EQ(EggHealth(), health - GameManager::TapPower());
}

TEST_F(PopupTest, APopupClosesOnceHoweverOftenItsButtonsArePressed) {
    // A second popup makes a repeated close visible in the count: 2 less one close is 1, while
    // counting a further press would take the Christmas popup's place as well.
    GameManager::Instance->isChristmasEvent = true;
    Wait(1.1);
    Heard closes(MessengerKeys::ClosePopupUI);
    Tap("ButtonGotIt");
    Tap("ButtonGotIt");
    Tap("ButtonClose");
    EXPECT_EQ(closes.count, 1);
    EXPECT_EQ(overlay().OpenedPopupsCount(), 1) << "the Christmas popup is still to come";
    Wait(1.2);
    EXPECT_TRUE(Shown(kChristmas));
}

TEST_F(PopupTest, APopupThatCannotBeShownGivesUpItsPlaceAndTheNextStillComes) {
    GameManager::Instance->isChristmasEvent = true;
    // Taken away before the first frame, so the request is queued as usual and fails only when its
    // turn comes.
    overlay()._bodyDiamondsDailyPrefab = nullptr;
    Wait(1.1);
    EXPECT_TRUE(engine().log().Contains("Overlay or PopupBody is null!"));
    EXPECT_FALSE(Shown("Popup(Clone)"));
    EXPECT_EQ(overlay().OpenedPopupsCount(), 1);
    // A blocker left on with no popup would lock the interface, as there would be no button to
    // release it.
    EXPECT_FALSE(overlay().IsBlocking());
    // The next popup waits its own second, counted from the moment the failed one gave up its
    // place.
    Wait(1.0);
    EXPECT_TRUE(Shown(kChristmas));
    overlay().AddToQueueOrShow(1, nullptr);
    EXPECT_TRUE(engine().log().Contains("AddToQueueOrShow Func is null!"));
    EXPECT_EQ(overlay().OpenedPopupsCount(), 1) << "an empty request takes no place";
}

TEST_F(PopupTest, TheOverlayBlowsUpAndGoesAfterTheClose) {
    Wait(1.1);
    ASSERT_TRUE(SpotlightArea::Instance);
    // This reference is good only while the overlay lives. After the last wait the test asks
    // SpotlightArea::Instance instead and no longer touches it.
    engine::Transform& shade = SpotlightArea::Instance->transform();
    Wait(1.0);
    EXPECT_NEAR(shade.localScale().x, 1.0f, 1e-4f);
    Tap("ButtonGotIt");
    Wait(0.5);
    EXPECT_GT(shade.localScale().x, 10.0f);
    Wait(0.6);
    EXPECT_FALSE(SpotlightArea::Instance);
    EXPECT_TRUE(engine().log().Contains("*SpotlightArea* - OnPopupClosed, gameObject: BackdropFullScreen(Clone)"));
}

}  // namespace
}  // namespace ui_test
