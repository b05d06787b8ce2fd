// The egg shop through the main screen's buttons: the display eggs, the catalogue walked with the arrows in
// step with the camera's stops, and the arrows that never offer a step past either end.
#include <functional>

#include "gameplay/DragonEggSetup.h"
#include "gameplay/TapController.h"
#include "shop/PowerUpView.h"
#include "tests/shop/ShopScene.h"

using namespace shop_test;

namespace {

// Walks the egg shop by pressing the on-screen buttons and checks that three things move together:
// the catalogue index, the camera's stop and the on/off state of the two arrows. A press changes
// the egg on show at once, while the camera needs many frames to reach its stop, so the tests
// either wait for the trip to end or press again in the middle of it. Bus messages, log lines and
// sound counts show which presses were accepted. Arrows holds the expected state of both arrows,
// so that one comparison covers the pair.
struct Arrows {
    bool prev, next;
    bool operator==(const Arrows&) const = default;
};
// Lets a failed comparison print the arrows as words instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Arrows& a) {
    return os << "prev " << (a.prev ? "on" : "off") << ", next " << (a.next ? "on" : "off");
}

}  // namespace

TEST_F(ShopScene, TheDisplayEggsStandInARowFacingTheStopsAndTakeNoTaps) {
    Frame();
    const auto& catalogue = EggShop::Instance->eggs();
    ASSERT_EQ(catalogue.size(), 6u);
    engine::Transform& row = EggShop::Instance->transform();
    ASSERT_EQ(row.childCount(), 6);
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(testing::Message() << "display egg " << k);
        engine::GameObject& egg = row.GetChild(k)->gameObject();
        // Child k must come from catalogue entry k; the suffix marks an instance made from the
        // prefab.
        EXPECT_EQ(egg.name(), catalogue[size_t(k)]->GetEggPrefab()->name + "(Clone)");
        const engine::Vec3 at = egg.transform().position();
        EXPECT_FLOAT_EQ(at.x, 11);
        EXPECT_FLOAT_EQ(at.y, -2);
        // The row runs down the z axis in steps of 3: egg 0 stands at 12, egg 5 at -3.
        EXPECT_FLOAT_EQ(at.z, 12 - 3 * k);
        EXPECT_FALSE(egg.GetComponent<TapController>()->isTappable);
    }
    // The egg in play still takes taps, and it alone.
    TapObject("PlayerEgg");
    EXPECT_EQ(GameManager::Coins(), 1);
}

TEST_F(ShopScene, TheArrowsFollowTheCatalogueFromEndToEnd) {
    // Recording starts before the flight, because the arrival's own message is part of the total
    // checked at the end.
    BusRecorder bus({MessengerKeys::ShopItemChanged});
    Frame();
    GoToShop();
    EXPECT_EQ(ShownEgg(), "GOLD");
    EXPECT_EQ((Arrows{ArrowOn("ShopItemPrevButton"), ArrowOn("ShopItemNextButton")}), (Arrows{false, true}));

    struct Move {
        const char* arrow;
        const char* egg;
        Arrows arrows;
    };
    // Twelve presses: five steps forward and one press at the last egg, then five steps back and
    // one press at the first. The repeated CHRISTMAS and GOLD rows are the presses on an arrow
    // that is off, which must change nothing.
    const Move walk[] = {
        {"ShopItemNextButton", "BLACK", {true, true}},      {"ShopItemNextButton", "RED", {true, true}},
        {"ShopItemNextButton", "GREEN", {true, true}},      {"ShopItemNextButton", "BONUS", {true, true}},
        {"ShopItemNextButton", "CHRISTMAS", {true, false}}, {"ShopItemNextButton", "CHRISTMAS", {true, false}},
        {"ShopItemPrevButton", "BONUS", {true, true}},      {"ShopItemPrevButton", "GREEN", {true, true}},
        {"ShopItemPrevButton", "RED", {true, true}},        {"ShopItemPrevButton", "BLACK", {true, true}},
        {"ShopItemPrevButton", "GOLD", {false, true}},      {"ShopItemPrevButton", "GOLD", {false, true}},
    };
    int stop = 0;
    for (const Move& s : walk) {
        SCOPED_TRACE(testing::Message() << s.arrow << " towards " << s.egg);
        // When the press is refused no trip is under way, so this returns without running a frame
        // for the wait.
        Step(s.arrow);
        EXPECT_EQ(ShownEgg(), s.egg);
        EXPECT_EQ((Arrows{ArrowOn("ShopItemPrevButton"), ArrowOn("ShopItemNextButton")}), s.arrows);
        stop = EggShop::Instance->_currentItemIndex;
        EXPECT_EQ(Camera().GetItemCount(), stop) << "the catalogue and the camera out of step";
        // The stops share the z of the display eggs: at stop 2 the follower must be at 12 - 6 = 6.
        EXPECT_NEAR(Camera()._follower->transform().position().z, 12 - 3 * stop, 1e-3)
            << "the camera is not at its stop";
    }
    EXPECT_EQ(stop, 0);
    // Once on arrival and once per accepted step; a press on an arrow that is off reaches nothing.
    EXPECT_EQ(bus.Count(MessengerKeys::ShopItemChanged), 1 + 10);
    EXPECT_EQ(StepsTaken(), 10u);
    // The sound goes with accepted steps only: 12 presses, 2 of them refused, leave 10.
    EXPECT_EQ(PlayCount("eggTap"), 10);
}

TEST_F(ShopScene, ShortCataloguesOfferOnlyTheStepsTheyHave) {
    struct Case {
        size_t eggs;
        Arrows onArrival, afterNext;
    };
    // One egg leaves both arrows off. With two, the single step swaps which arrow is on. With
    // three, the step lands on the middle egg, where both are on.
    for (Case c : {Case{1, {false, false}, {false, false}}, Case{2, {false, true}, {true, false}},
                   Case{3, {false, true}, {true, true}}}) {
        SCOPED_TRACE(testing::Message() << c.eggs << " eggs");
        FreshInstall();
        InstallAds();
        // The setup is copied before it is cut short, so the original keeps its full list of eggs.
        // The swap has to come before the first frame, after which the row is expected to hold one
        // display egg for each catalogue entry.
        auto setup = std::make_shared<DragonEggSetup>(*EggShop::Instance->_dragonEggSetup);
        setup->_dragonEggs.resize(c.eggs);
        EggShop::Instance->_dragonEggSetup = setup;
        Frame();
        GoToShop();
        EXPECT_EQ(EggShop::Instance->transform().childCount(), int(c.eggs));
        EXPECT_EQ((Arrows{ArrowOn("ShopItemPrevButton"), ArrowOn("ShopItemNextButton")}), c.onArrival);
        // With a single egg this presses an arrow that is off, so the gold egg stays on show.
        Step("ShopItemNextButton");
        EXPECT_EQ(ShownEgg(), c.eggs > 1 ? "BLACK" : "GOLD");
        EXPECT_EQ((Arrows{ArrowOn("ShopItemPrevButton"), ArrowOn("ShopItemNextButton")}), c.afterNext);
        if (c.eggs == 2) {
            Step("ShopItemPrevButton");
            EXPECT_EQ(ShownEgg(), "GOLD");
            EXPECT_EQ((Arrows{ArrowOn("ShopItemPrevButton"), ArrowOn("ShopItemNextButton")}), (Arrows{false, true}));
        }
    }
}

TEST_F(ShopScene, APressWhileTheCameraIsStillSteppingIsIgnored) {
    Frame();
    GoToShop();
    TapObject("ShopItemNextButton");  // the camera sets off for stop 1 and has not arrived
    ASSERT_TRUE(Camera().IsTripInProgress);
    // Recorder and log start afresh after the accepted press, so the counts below belong to the
    // two ignored presses alone.
    BusRecorder bus({MessengerKeys::ShopItemChanged});
    engine().log().Clear();
    TapObject("ShopItemNextButton");
    TapObject("ShopItemPrevButton");
    EXPECT_TRUE(Camera().IsTripInProgress) << "the step ended too soon for this test";
    EXPECT_EQ(ShownEgg(), "BLACK");
    // Index and egg moved to 1 at the first press, ahead of the camera; neither later press may
    // move them on to 2 or back to 0.
    EXPECT_EQ(EggShop::Instance->_currentItemIndex, 1);
    EXPECT_EQ(Camera().GetItemCount(), 1);
    EXPECT_EQ(StepsTaken(), 0u);
    EXPECT_EQ(bus.Count(MessengerKeys::ShopItemChanged), 0);
    // One line for each ignored press, which shows that both reached the trip check and were
    // turned away there.
    EXPECT_EQ(engine().log().Count("@@ SplineController.Instance.IsTripInProgress: True"), 2u);

    // Once the camera has arrived, the same arrow works again and leads to stop 2, so the ignored
    // presses were not queued up.
    ASSERT_TRUE(RunUntil([this] { return !Camera().IsTripInProgress; }));
    Step("ShopItemNextButton");
    EXPECT_EQ(ShownEgg(), "RED");
    EXPECT_EQ(Camera().GetItemCount(), 2);
}

TEST_F(ShopScene, AStepLeftUnfinishedOnAnEarlierVisitDoesNotLockStopZero) {
    Frame();
    GoToShop();
    TapObject("ShopItemNextButton");
    GoBack();  // before the camera reached the next stop: its flag stays set
    ASSERT_TRUE(Camera().IsTripInProgress);

    GoToShop();
    // The new visit starts at stop 0, although the abandoned step was heading for stop 1.
    EXPECT_EQ(Camera().GetItemCount(), 0);
    // If the flag left from the first visit still counted, this press would be ignored and the
    // gold egg would stay on show.
    Step("ShopItemNextButton");
    EXPECT_EQ(ShownEgg(), "BLACK");
    EXPECT_EQ(Camera().GetItemCount(), 1);
    EXPECT_EQ(EggShop::Instance->_currentItemIndex, 1);
}

TEST_F(ShopScene, ATripHidesOneLayerAtThePressAndShowsTheOtherOnArrival) {
    BusRecorder bus({MessengerKeys::CameraGoToShop, MessengerKeys::CameraGoToMainView, MessengerKeys::GoToShopFinished,
                     MessengerKeys::GoToMainFinished});
    Frame();
    ASSERT_TRUE(Shown("MainScreen"));
    EXPECT_FALSE(Shown("ShopScreen"));

    TapObject("EggShopButton");
    // During the flight neither layer is shown, so the buttons of both screens are out of reach
    // until the camera arrives.
    EXPECT_FALSE(Shown("MainScreen"));
    EXPECT_FALSE(Shown("ShopScreen"));
    EXPECT_EQ(bus.Count(MessengerKeys::CameraGoToShop), 1);
    ASSERT_TRUE(RunUntil([this] { return Shown("ShopScreen"); }));
    EXPECT_FALSE(Shown("MainScreen"));
    EXPECT_EQ(bus.Count(MessengerKeys::GoToShopFinished), 1);
    EXPECT_EQ(ShownEgg(), "GOLD");
    // The egg's bar and hint belong to the main view; the balances stay in sight.
    EXPECT_FALSE(HealthBar::Instance->gameObject().activeInHierarchy());
    EXPECT_FALSE(Shown("TapHint"));
    EXPECT_TRUE(Shown("CoinsCounter"));

    TapObject("ShopBackButton");
    EXPECT_FALSE(Shown("MainScreen"));
    EXPECT_FALSE(Shown("ShopScreen"));
    EXPECT_EQ(bus.Count(MessengerKeys::CameraGoToMainView), 1);
    ASSERT_TRUE(RunUntil([this] { return Shown("MainScreen"); }));
    EXPECT_FALSE(Shown("ShopScreen"));
    EXPECT_EQ(bus.Count(MessengerKeys::GoToMainFinished), 1);
    EXPECT_TRUE(HealthBar::Instance->gameObject().activeInHierarchy());

    EXPECT_EQ(Events("MAIN_go_to_shop").size(), 1u);
    EXPECT_EQ(Events("SHOP_go_to_main").size(), 1u);
    // One click for each of the two trip buttons; the arrivals add none.
    EXPECT_EQ(PlayCount("interfaceClick"), 2);
}

TEST_F(ShopScene, ASecondShopOrPanelRemovesItself) {
    Frame();
    struct Case {
        const char* message;
        std::function<void(engine::GameObject&)> add;
        // A function rather than a stored pointer, so that the check after the duplicate is added
        // reads Instance anew.
        std::function<engine::GameObject*()> instance;
    };
    const Case cases[] = {
        {"Multiple instances of EggShop detected!", [](engine::GameObject& o) { o.AddComponent<EggShop>(); },
         [] { return &EggShop::Instance->gameObject(); }},
        {"Multiple instances of PowerUpView detected!", [](engine::GameObject& o) { o.AddComponent<PowerUpView>(); },
         [] { return &PowerUpView::Instance->gameObject(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        engine::GameObject* first = c.instance();
        engine::GameObject* second = engine().CreateObject("Second");
        c.add(*second);
        // The message is expected as soon as the component is added, before any frame has run.
        EXPECT_TRUE(engine().log().Contains(c.message));
        Frame();
        // The duplicate takes its whole object with it, not just the component, and this is
        // checked after a frame has passed.
        EXPECT_FALSE(Find("Second"));
        // The first instance must stay registered; a duplicate that overwrote or cleared Instance
        // on its way out would fail here.
        EXPECT_EQ(c.instance(), first);
    }
}
