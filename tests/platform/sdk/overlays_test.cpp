// The local providers' screens in a window: built from engine UI, pressed through the event system.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/LocateOnScreen.h"
#include "platform/engine/StaticReset.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/LocalAdsProvider.h"
#include "platform/sdk/LocalGameServicesProvider.h"
#include "platform/sdk/LocalReviewProvider.h"
#include "platform/sdk/Services.h"
#include "tests/support/TempDir.h"

namespace {

// Plays the local advert, review and leaderboard screens through a real engine, finding their
// elements by name, pressing them with simulated input and reading the outcome from signals,
// operation results, labels and the log. The constructor turns headless mode off before any
// provider is made, so the screens are built as engine UI. Statics are reset before and after each
// test, so one test's state does not reach the next. Each screen needs a step after it is opened
// before its elements are looked up.
class OverlaysTest : public ::testing::Test {
protected:
    OverlaysTest() {
        engine::ResetAllStatics();
        engine.application().headless = false;
    }
    ~OverlaysTest() override { engine::ResetAllStatics(); }

    void Run(double seconds, float dt = 0.1f) {
        // The 1e-6 margin keeps a sum that lands just under the target from adding a frame. With
        // the default dt, Run(1.1) takes 11 steps and Run(2.0) takes 20.
        for (double t = 0; t < seconds - 1e-6; t += dt) engine.Step(dt);
    }
    // A finger on the named element, as a player would press it.
    bool Tap(const std::string& name) {
        auto at = engine::LocateOnScreen(engine, name);
        if (!at) return false;
        // The press and the release each get a frame of their own, so a tap also moves game time
        // on by 0.032 s. Both use the position found at the start, even if the element moves in
        // between.
        engine.input().Press(*at);
        engine.Step(0.016f);
        engine.input().Release(*at);
        engine.Step(0.016f);
        return true;
    }
    std::string TextOf(const std::string& name) {
        engine::GameObject* obj = engine.Find(name);
        auto* text = obj ? obj->GetComponent<engine::Text>() : nullptr;
        // A missing object and an object without Text both give this marker, so a comparison fails
        // with readable output instead of dereferencing null.
        return text ? text->text : "<none>";
    }

    engine::Engine engine;
};

TEST_F(OverlaysTest, RewardedAdvertOverlayCountsDownAboveEverythingAndItsCloseButtonForfeitsTheReward) {
    auto ads = sdk::LocalAdsProvider::Create(sdk::LocalAdsSettings{});
    auto ad = ads->CreateRewarded("unit");
    int rewards = 0, closes = 0;
    auto r = ad->OnUserEarnedReward.Connect([&] { ++rewards; });
    auto c = ad->OnAdClosed.Connect([&] { ++closes; });
    ad->Load();
    Run(1.1);
    ad->Show();
    engine.Step(0.016f);
    engine::GameObject* root = engine.Find("AdOverlay");
    ASSERT_TRUE(root);
    EXPECT_GT(root->GetComponent<engine::Canvas>()->sortingOrder, 1000);
    EXPECT_EQ(TextOf("Countdown"), "Reward in 5 s");
    // If the count starts from 5 s, 0.016 + 2.0 s leave about 2.98 s, which the label shows as 3.
    // The reward is therefore not yet due when the close button is pressed.
    Run(2.0);
    EXPECT_EQ(TextOf("Countdown"), "Reward in 3 s");

    ASSERT_TRUE(Tap("AdCloseButton"));
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(engine.Find("AdOverlay"));
}

TEST_F(OverlaysTest, InterstitialInAWindowStaysUntilClosed) {
    auto ads = sdk::LocalAdsProvider::Create(sdk::LocalAdsSettings{});
    auto ad = ads->CreateInterstitial("unit");
    int closes = 0;
    auto c = ad->OnAdClosed.Connect([&] { ++closes; });
    ad->Load();
    Run(1.1);
    ad->Show();
    // Long past the rewarded advert's 5 s count: no timer may close this one, only its button.
    Run(30.0);
    EXPECT_TRUE(ads->IsShowing());
    ASSERT_TRUE(Tap("AdCloseButton"));
    EXPECT_EQ(closes, 1);
}

TEST_F(OverlaysTest, RatingDialogEndsWithoutErrorWhenSubmittedOrPutOff) {
    for (const char* button : {"ReviewSubmitButton", "ReviewLaterButton"}) {
        auto manager = sdk::LocalReviewProvider().CreateReviewManager();
        auto request = manager->RequestReviewFlow();
        engine.Step(0.016f);
        auto launch = manager->LaunchReviewFlow(request->result);
        engine.Step(0.016f);
        ASSERT_TRUE(engine.Find("ReviewDialog")) << button;
        // A star is picked in both passes, so the second one proves that a choice not submitted is
        // not logged as a rating.
        ASSERT_TRUE(Tap("ReviewStar4"));
        EXPECT_FALSE(launch->isDone);
        ASSERT_TRUE(Tap(button));
        EXPECT_TRUE(launch->isDone) << button;
        EXPECT_EQ(launch->error, sdk::ReviewErrorCode::NoError);
        EXPECT_FALSE(engine.Find("ReviewDialog")) << button;
    }
    // Both passes write to the same engine's log, so one line from each is looked for after the
    // loop.
    EXPECT_TRUE(engine.log().Contains("Review dialog: rated 4 of 5"));
    EXPECT_TRUE(engine.log().Contains("Review dialog: closed without a rating"));
}

TEST_F(OverlaysTest, LeaderboardScreenShowsThePlayersBestAndCloses) {
    // Declared before services, so the directory outlives this test's reference to the provider
    // that was given its path.
    TempDir dir;
    auto services = std::make_shared<sdk::LocalGameServicesProvider>(dir.path(), "Ann");
    services->Activate({});
    services->Authenticate(sdk::SignInInteractivity::CanPromptOnce, nullptr);
    engine.Step(0.016f);
    services->ReportScore(33, "board", nullptr);
    services->ShowLeaderboardUI("board");
    engine.Step(0.016f);
    EXPECT_EQ(TextOf("Row1"), "1    Ann (You)    33");
    ASSERT_TRUE(Tap("LeaderboardCloseButton"));
    EXPECT_FALSE(engine.Find("LeaderboardOverlay"));
}

}  // namespace
