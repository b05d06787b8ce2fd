// The phone build's adverts, driven through the advertising SDK's test double.
#include <memory>
#include <string>

#include "ServicesTestSupport.h"
#include "services/AdsHelper.h"
#include "services/AdsHelperYandex.h"
#include "tests/support/BusRecorder.h"
#include "tests/support/ParamName.h"

namespace {

using sdk::AdKind;
using sdk::testing::FakeAd;

// Tests script the newest advert of a kind, step a frame so that the helper sees the outcome, then
// check the adverts created, the broadcasts, the log and the analytics events.
class AdsHelperTest : public ServicesTest {
protected:
    // The context's object as the scene set-up makes it; the context adds the advertising component.
    AdsHelper& Start(bool testAds = false) {
        engine::GameObject* obj = engine.CreateObject("Context");
        // Set before the context is added, so the switch is already in place when the advertising
        // component comes up and picks its unit ids.
        obj->AddComponent<DebugSwitches>()->_isTestAds = testAds;
        obj->AddComponent<Context>();
        Frame();
        return *obj->GetComponent<AdsHelper>();
    }
    // Looks up the newest advert on every call, so after a reload it refers to a different object.
    // At least one must have been created, since the result is dereferenced unchecked.
    FakeAd& Rewarded() { return *ads->Last(AdKind::Rewarded); }
    FakeAd& Interstitial() { return *ads->Last(AdKind::Interstitial); }
    void LoadRewarded() {
        Rewarded().SucceedLoad();
        Frame();
    }

    BusRecorder bus{{MessengerKeys::AdRewardedLoaded, MessengerKeys::AdRewardedFailedLoad}};
};

TEST_F(AdsHelperTest, StartInitialisesTheSdkAndLoadsOneInterstitialAndOneRewardedWithTheProductionUnits) {
    AdsHelper& helper = Start();
    EXPECT_EQ(Context::adsHelper(), static_cast<IAdsHelper*>(&helper));
    EXPECT_EQ(ads->initializeCalls, 1);
    ASSERT_EQ(ads->created.size(), 2u);
    EXPECT_EQ(Interstitial().unitId(), "prod-interstitial");
    EXPECT_EQ(Rewarded().unitId(), "prod-rewarded");
    EXPECT_EQ(Interstitial().loadRequests, 1);
    EXPECT_EQ(Rewarded().loadRequests, 1);
    EXPECT_EQ(ads->Count(AdKind::Banner), 0u);
    EXPECT_FALSE(helper.isRewardedLoaded());
    // Banners are not part of the start-up load; one is created only once it is asked for.
    helper.LoadBanner();
    EXPECT_EQ(ads->Last(AdKind::Banner)->unitId(), "prod-banner");
}

TEST_F(AdsHelperTest, TestAdsSwitchRequestsTheVendorsSampleUnits) {
    AdsHelper& helper = Start(true);
    helper.LoadBanner();
    EXPECT_EQ(Interstitial().unitId(), "ca-app-pub-3940256099942544/1033173712");
    EXPECT_EQ(Rewarded().unitId(), "ca-app-pub-3940256099942544/5224354917");
    EXPECT_EQ(ads->Last(AdKind::Banner)->unitId(), "ca-app-pub-3940256099942544/6300978111");
}

TEST_F(AdsHelperTest, FailedRewardedLoadIsBroadcastAndRetriedTenSecondsLater) {
    AdsHelper& helper = Start();
    Rewarded().FailLoad();
    Frame();
    EXPECT_EQ(bus.Count(MessengerKeys::AdRewardedFailedLoad), 1);
    EXPECT_EQ(engine.log().Count("!! AD HandleOn FAILED to load Reward"), 1u);
    EXPECT_EQ(ads->Count(AdKind::Rewarded), 1u);
    // Together with the 0.3 s below this brackets the delay: no second advert after about 9.8 s,
    // one after about 10.1 s.
    Run(9.8);
    EXPECT_EQ(ads->Count(AdKind::Rewarded), 1u) << "retried too early";
    Run(0.3);
    ASSERT_EQ(ads->Count(AdKind::Rewarded), 2u);
    // Index 1 is the first rewarded advert, because start-up creates the interstitial before it.
    EXPECT_TRUE(ads->created[1]->destroyed) << "the failed advert goes before the new one";
    EXPECT_EQ(Rewarded().loadRequests, 1);

    LoadRewarded();
    EXPECT_EQ(bus.Count(MessengerKeys::AdRewardedLoaded), 1);
    EXPECT_EQ(bus.Count(MessengerKeys::AdRewardedFailedLoad), 1);
    EXPECT_TRUE(engine.log().Contains("!! AD HandleOn LOADED Reward"));
    EXPECT_TRUE(helper.isRewardedLoaded());
}

TEST_F(AdsHelperTest, ShowRewardedWithNothingLoadedDropsTheActionAndStartsALoad) {
    AdsHelper& helper = Start();
    int rewards = 0;
    helper.ShowRewarded([&] { ++rewards; });
    // The start-up advert has not finished loading, so the call requests another one instead of
    // waiting for it.
    EXPECT_EQ(ads->Count(AdKind::Rewarded), 2u);
    EXPECT_EQ(Rewarded().shows, 0);
    LoadRewarded();
    // Even when the replacement loads and earns a reward, the action passed earlier must not run:
    // it was dropped, not queued.
    Rewarded().EarnReward();
    Frame();
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdsHelperTest, TwoRewardNotificationsForOneShowRunTheActionOnce) {
    AdsHelper& helper = Start();
    LoadRewarded();
    int rewards = 0;
    helper.ShowRewarded([&] { ++rewards; });
    EXPECT_EQ(Rewarded().shows, 1);
    Rewarded().EarnReward();
    // Both notifications arrive before the next frame, so the action has to be used up by the
    // first one rather than by the frame that follows.
    Rewarded().EarnReward();
    Frame();
    EXPECT_EQ(rewards, 1);
    Rewarded().Close();
    Frame();
    EXPECT_EQ(ads->Count(AdKind::Rewarded), 2u) << "closing loads the next advert";
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsHelperTest, ClosingBeforeTheRewardRunsNothingAndLoadsAnew) {
    AdsHelper& helper = Start();
    LoadRewarded();
    int rewards = 0;
    helper.ShowRewarded([&] { ++rewards; });
    // Held by reference because closing creates a new advert, after which Rewarded() would return
    // that one instead of the advert that was shown.
    FakeAd& shown = Rewarded();
    shown.Close();
    Frame();
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(shown.destroyed);
    EXPECT_EQ(ads->Count(AdKind::Rewarded), 2u);
    EXPECT_EQ(Rewarded().loadRequests, 1);
}

TEST_F(AdsHelperTest, ShowInterstitialLoadsWhenNothingIsLoadedAndShowsWhenSomethingIs) {
    AdsHelper& helper = Start();
    EXPECT_FALSE(helper.IsInterstitialLoaded());
    // With nothing loaded this call only requests a new advert, making two; showing takes a second
    // call once the load has succeeded.
    helper.ShowInterstitial();
    EXPECT_EQ(ads->Count(AdKind::Interstitial), 2u);
    Interstitial().SucceedLoad();
    Frame();
    helper.ShowInterstitial();
    EXPECT_EQ(Interstitial().shows, 1);
}

// The periodic interstitial shows only more than 30 s after the last interstitial closed.
struct PeriodCase {
    // Seconds between the close of the first interstitial and the second periodic call.
    double afterClose;
    bool shows;
};

class PeriodicInterstitialTest : public AdsHelperTest, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(PeriodicInterstitialTest, FollowsTheThirtySecondRule) {
    AdsHelper& helper = Start();
    Interstitial().SucceedLoad();
    Frame();
    helper.ShowInterstitialPeriodic();  // the first one shows at once
    ASSERT_EQ(Interstitial().shows, 1);
    Interstitial().Close();
    Frame();
    ASSERT_EQ(ads->Count(AdKind::Interstitial), 2u);
    Interstitial().SucceedLoad();
    Frame();
    // The close was handled one frame earlier, so that frame's 0.016 s is taken back before adding
    // the case's delay. The clock then reads afterClose seconds past the close, which the cases
    // right at the 30 s limit depend on.
    clock->Set(clock->UtcNowSeconds() - 0.016 + GetParam().afterClose);

    helper.ShowInterstitialPeriodic();
    EXPECT_EQ(Interstitial().shows, GetParam().shows ? 1 : 0);
    // The first show accounts for one event; a refused second call adds none.
    EXPECT_EQ(analytics->events.size(), GetParam().shows ? 2u : 1u);
}

// The limit is strict: at exactly 30 s the advert is still held back, and a millisecond later it
// shows.
INSTANTIATE_TEST_SUITE_P(Times, PeriodicInterstitialTest,
                         ::testing::Values(PeriodCase{10.0, false}, PeriodCase{30.0, false}, PeriodCase{30.001, true},
                                           PeriodCase{600.0, true}),
                         [](const auto& info) {
                             return "After" + test_support::NumberName(info.param.afterClose) + "s";
                         });

TEST_F(AdsHelperTest, PeriodicInterstitialWithNothingLoadedNeitherShowsNorLoads) {
    AdsHelper& helper = Start();
    helper.ShowInterstitialPeriodic();
    // Only the start-up advert exists: unlike ShowInterstitial, the periodic call does not request
    // a load when none is ready.
    EXPECT_EQ(ads->Count(AdKind::Interstitial), 1u);
    EXPECT_EQ(Interstitial().shows, 0);
    EXPECT_TRUE(analytics->events.empty());
}

TEST_F(AdsHelperTest, PeriodicInterstitialReportsTheCurrentScene) {
    AdsHelper& helper = Start();
    // The scene is registered with an empty builder so that the move has a target; only its name
    // matters here.
    engine.RegisterScene("CoinsCollector", [](engine::Engine&) {});
    SceneUtils::GoToScene(SCENE_NAME::CoinsCollector);
    Frame();
    Interstitial().SucceedLoad();
    Frame();
    // Going to a scene sends a session event of its own, which would otherwise be counted with the
    // advert's. The helper reference stays in use after the move, so the context's object has to
    // outlive a scene change.
    analytics->events.clear();
    helper.ShowInterstitialPeriodic();
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0],
              (sdk::testing::RecordedEvent{"ShowInterstitialPeriodic", {{"SCENE", "CoinsCollector"}}}));
    EXPECT_TRUE(engine.log().Contains("Log event ShowInterstitialPeriodic: SCENE = CoinsCollector"));
}

TEST_F(AdsHelperTest, BrowserPlatformVariantClaimsEverythingIsLoadedAndNeverRewards) {
    auto* yandex = engine.CreateObject("Context")->AddComponent<AdsHelperYandex>();
    Frame();
    // This local hides the fixture's provider of the same name, which is why the check below goes
    // through this->ads.
    IAdsHelper& ads = *yandex;
    EXPECT_TRUE(ads.IsInterstitialLoaded());
    EXPECT_TRUE(ads.isRewardedLoaded());
    int rewards = 0;
    ads.ShowRewarded([&] { ++rewards; });
    ads.ShowInterstitial();
    ads.ShowInterstitialPeriodic();
    // Leaves a second of game time in which a delayed reward or load would show up.
    Run(1.0);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(this->ads->created.empty());
    EXPECT_TRUE(analytics->events.empty());
}

}  // namespace
