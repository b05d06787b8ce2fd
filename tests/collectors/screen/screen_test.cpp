// The collector's screen: the bar and the rate line, take, take x2 (and the advert it waits for), the review
// reward, and the way back.
#include "platform/sdk/Review.h"
#include "tests/collectors/screen/CollectorScreen.h"

using namespace collector_screen_test;

namespace {

// Adds nothing to its base; it gives these tests a suite name of their own.
class ScreenTest : public CollectorScreen {};

}  // namespace

TEST_F(ScreenTest, TheBarShowsTheStashAgainstTheCapacityAndTheRateLine) {
    // The arguments are the stash, the coins and the diamonds, as the three texts below show.
    Saved(120, 1000, 0);
    // Written before the screen opens, so the rate line starts with 7 instead of the usual 2.
    store().SetInt(CONS::COINS_PER_MINUTE, 7);
    OpenCollector();
    EXPECT_EQ(BarText(), "120/300");
    EXPECT_EQ(CoinsBar::Instance()->slider->value(), 120);
    EXPECT_EQ(CoinsBar::Instance()->slider->maxValue(), 300);
    EXPECT_EQ(Find("GoldPerMinuteText")->GetComponent<engine::Text>()->text, "+7 per minute");
    EXPECT_EQ(Find("CoinsCountText")->GetComponent<engine::Text>()->text, "1,000");
    EXPECT_EQ(Find("DiamondsCountText")->GetComponent<engine::Text>()->text, "0");
    EXPECT_EQ(Find("TakeButton")->GetComponentInChildren<engine::Text>()->text, "TAKE");
}

TEST_F(ScreenTest, TheBarFollowsTheTicksOfTheCollector) {
    Saved(10, 0, 0);
    OpenCollector();
    // Enabling adds one minute's coins without waiting: 10 + 2 = 12. The next tick is due a full
    // minute later and gives 14; the extra 0.1 s below carries the clock past that minute.
    collector().SetIsEnabled(true);  // the first tick comes at once
    EXPECT_EQ(BarText(), "12/300");
    Seconds(60.1);
    EXPECT_EQ(BarText(), "14/300");
}

TEST_F(ScreenTest, TakeMovesTheStashToTheCoinsAndOffersTheReviewUnlessItWasRewarded) {
    struct Case {
        const char* name;
        bool reviewRewarded;
    };
    for (Case c : {Case{"review not yet rewarded", false}, Case{"review already rewarded", true}}) {
        SCOPED_TRACE(c.name);
        EndProcess();
        ClearData();
        Launch();
        Saved(120, 1000, 0);
        // This flag means that the reward has been paid. With it set, a take leaves the review
        // button hidden.
        if (c.reviewRewarded) store().SetBool(CONS::IS_REVIEW_BUTTON_SHOWN, true);
        OpenCollector();
        EXPECT_FALSE(Shown("ReviewButton"));
        Tap("TakeButton");
        // 1000 + 120 = 1120. The same tap also has to empty the stash, or the coins could be taken
        // again.
        EXPECT_EQ(GameManager::Coins(), 1120);
        EXPECT_EQ(collector().GetCoins(), 0);
        EXPECT_EQ(BarText(), "0/300");
        EXPECT_EQ(Find("CoinsCountText")->GetComponent<engine::Text>()->text, "1,120");
        EXPECT_EQ(EventCount("COINS_COLLECTOR_take_x1"), 1);
        EXPECT_EQ(PlayCount("powerUpButton"), 1);
        EXPECT_EQ(Shown("ReviewButton"), !c.reviewRewarded);
    }
}

TEST_F(ScreenTest, AnEmptyStashCanBeTaken) {
    Saved(0, 50, 0);
    OpenCollector();
    // Taking zero is a normal take: the balance stays at 50, and the event is still sent.
    Tap("TakeButton");
    EXPECT_EQ(GameManager::Coins(), 50);
    EXPECT_EQ(EventCount("COINS_COLLECTOR_take_x1"), 1);
}

TEST_F(ScreenTest, TakeTwiceIsHiddenUntilAnAdvertLoadsAndFollowsTheLoadsAndFailures) {
    Saved(0, 0, 0);
    OpenCollector();
    EXPECT_FALSE(Shown("TakeX2Button"));
    RewardedLoads();
    EXPECT_TRUE(Shown("TakeX2Button"));
    EXPECT_TRUE(Find("TakeX2Button")->GetComponent<engine::Button>()->enabled());
    // The button follows the latest result, so a failed load hides it again even after an earlier
    // success.
    Rewarded().FailLoad();
    Frame();
    EXPECT_FALSE(Shown("TakeX2Button"));
}

TEST_F(ScreenTest, TakeTwiceDoublesTheStashAsItIsWhenTheRewardComes) {
    Saved(120, 1000, 0);
    OpenCollector();
    RewardedLoads();
    Tap("TakeX2Button");
    EXPECT_EQ(Rewarded().shows, 1);
    EXPECT_EQ(EventCount("AD_COINS_COLLECTOR_take_x2_try_to_get"), 1);
    // The amount is read when the reward arrives, not at the tap: (120 + 2) x 2 = 244. An amount
    // fixed at the tap would give 240 and lose the tick's 2 coins.
    collector().AddToStash(2);  // a tick while the advert plays
    Rewarded().EarnReward();
    Frame();
    EXPECT_EQ(GameManager::Coins(), 1000 + 244);
    EXPECT_EQ(collector().GetCoins(), 0);
    EXPECT_EQ(BarText(), "0/300");
    EXPECT_EQ(PlayCount("rewardEarned"), 1);
    EXPECT_EQ(EventCount("AD_COINS_COLLECTOR_take_x2_taken"), 1);
    EXPECT_FALSE(Shown("ReviewButton")) << "the review is offered after a plain take only";
}

TEST_F(ScreenTest, AnAdvertClosedBeforeItsRewardGivesNothing) {
    Saved(120, 1000, 0);
    OpenCollector();
    RewardedLoads();
    Tap("TakeX2Button");
    // The advert closes with no reward earned. The attempt was already logged at the tap, so only
    // the "taken" event, the reward sound and the coins must be absent, and the stash keeps its
    // 120.
    Rewarded().Close();
    Frames(2);
    EXPECT_EQ(GameManager::Coins(), 1000);
    EXPECT_EQ(collector().GetCoins(), 120);
    EXPECT_EQ(PlayCount("interfaceClick"), 1);
    EXPECT_EQ(PlayCount("rewardEarned"), 0);
    EXPECT_EQ(EventCount("AD_COINS_COLLECTOR_take_x2_try_to_get"), 1);
    EXPECT_EQ(EventCount("AD_COINS_COLLECTOR_take_x2_taken"), 0);
}

TEST_F(ScreenTest, ACompletedReviewGivesTenThousandCoinsOnceAndTheButtonGoes) {
    Saved(0, 5, 0);
    OpenCollector();
    // A review runs in two steps, a request and then a launch. The request is completed before the
    // tap so that the tap has a review to launch.
    review->manager->FinishRequest(sdk::ReviewErrorCode::NoError);
    Frame();
    Tap("TakeButton");
    ASSERT_TRUE(Shown("ReviewButton"));
    Tap("ReviewButton");
    EXPECT_EQ(EventCount("GOOGLE_REVIEW_try"), 1);
    // The coins depend on the result of the launch. The flag, the event and the hidden button all
    // follow from this one success.
    review->manager->FinishLaunch(sdk::ReviewErrorCode::NoError);
    Frames(2);
    EXPECT_EQ(GameManager::Coins(), 5 + 10000);
    EXPECT_TRUE(store().GetBool(CONS::IS_REVIEW_BUTTON_SHOWN));
    EXPECT_FALSE(Shown("ReviewButton"));
    EXPECT_EQ(EventCount("GOOGLE_REVIEW_completed"), 1);
    EXPECT_EQ(PlayCount("rewardEarned"), 1);

    Tap("TakeButton");
    EXPECT_FALSE(Shown("ReviewButton")) << "a later take no longer offers it";
    // The button is hidden by now, so the controller is called directly. The saved flag must stop
    // a second payment: the balance stays at 10005 and does not become 20005.
    CoinsCollectorUIController::Instance()->ReviewEvent(true);  // a second report of a review
    EXPECT_EQ(GameManager::Coins(), 5 + 10000);
}

TEST_F(ScreenTest, AFailedReviewFlowGivesNothingAndLeavesTheButton) {
    Saved(0, 5, 0);
    OpenCollector();
    review->manager->FinishRequest(sdk::ReviewErrorCode::NoError);
    Frame();
    Tap("TakeButton");
    Tap("ReviewButton");
    // The request succeeded and only the launch fails. The flag stays unset and the button
    // remains, so the player can try again.
    review->manager->FinishLaunch(sdk::ReviewErrorCode::ErrorLaunchingFlow);
    Frames(2);
    EXPECT_EQ(GameManager::Coins(), 5);
    EXPECT_FALSE(store().GetBool(CONS::IS_REVIEW_BUTTON_SHOWN));
    EXPECT_TRUE(Shown("ReviewButton"));
    EXPECT_EQ(EventCount("GOOGLE_REVIEW_completed"), 0);
}

TEST_F(ScreenTest, TheBackButtonReturnsToTheEggWithTheCollectorButtonShown) {
    Saved(0, 0, 0);
    // The flag is written straight to the store, with no egg cracked, and the main scene has to
    // show the button on the strength of it.
    store().SetBool(CONS::IS_COINS_COLLECTOR_ENABLED, true);
    OpenCollector();
    analytics->events.clear();
    Tap("BackToTheEggButton");
    Frame();
    EXPECT_EQ(engine().activeSceneName(), "TheEgg");
    // The main scene's game-services component signs in again as the scene starts (the local profile).
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"fake_screen_view", "BUTTON_GO_TO_SCENE_TheEgg",
                                                      "GOOGLE_PLAY_auth_successful"}));
    EXPECT_TRUE(Shown("CoinsCollectorButton"));
}

TEST_F(ScreenTest, WithoutACollectorTheScreenSaysSoAndKeepsItsSetUp) {
    Saved(0, 0, 0);
    Frame();
    // The collector is destroyed before the scene change, so the new screen starts without one.
    // The scene is then entered directly through SceneUtils.
    engine().Destroy(&CoinsCollector::Instance->gameObject());
    SceneUtils::GoToScene(SCENE_NAME::CoinsCollector);
    Frames(2);
    EXPECT_TRUE(engine().log().Contains("No CoinsCollector.Instance or CoinsBar.Instance"));
    // The label stays empty, where a normal start writes "TAKE": the set-up stopped before it
    // reached the texts.
    EXPECT_EQ(Find("TakeButton")->GetComponentInChildren<engine::Text>()->text, "");
}
