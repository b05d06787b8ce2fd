// The desktop's simulated adverts: load time and failures, the rewarded countdown, and the script's
// ad-close / ad-finish.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"
#include "platform/sdk/LocalAdsProvider.h"
#include "platform/sdk/Services.h"
#include "tests/support/ParamName.h"

namespace {

// Writes down each event of the watched adverts in the order it is raised. Several adverts can
// share one Recorder, and their events then form one list. The handlers capture its address, so it
// must not move and must outlive any event they can still receive.
struct Recorder {
    std::vector<std::string> events;
    std::vector<engine::Connection> hooks;

    void Watch(sdk::IAd& ad) {
        hooks.push_back(ad.OnAdLoaded.Connect([this] { events.push_back("loaded"); }));
        hooks.push_back(ad.OnAdFailedToLoad.Connect([this](const std::string& r) { events.push_back("failed:" + r); }));
        hooks.push_back(ad.OnUserEarnedReward.Connect([this] { events.push_back("reward"); }));
        hooks.push_back(ad.OnAdClosed.Connect([this] { events.push_back("closed"); }));
    }
};

class LocalAdsTest : public ::testing::Test {
protected:
    // Statics are reset before and after each test so that none of them sees what another left
    // behind. The engine is a member, so it already exists here and still exists during TearDown.
    void SetUp() override { engine::ResetAllStatics(); }
    void TearDown() override { engine::ResetAllStatics(); }

    std::shared_ptr<sdk::LocalAdsProvider> Provider(sdk::LocalAdsSettings s = {}) {
        auto p = sdk::LocalAdsProvider::Create(s);
        p->Initialize(nullptr);
        return p;
    }
    // Advances in whole steps, so Run(0.9) takes nine steps of 0.1. The small allowance keeps a
    // rounding error in the running sum from adding one step too many.
    void Run(double seconds, float dt = 0.1f) {
        for (double t = 0; t < seconds - 1e-6; t += dt) engine.Step(dt);
    }
    // Runs 1.1 seconds, just past the default load time of one second. The recorder holds "loaded"
    // afterwards, so tests that care only about later events clear it first.
    std::shared_ptr<sdk::IAd> LoadedRewarded(sdk::LocalAdsProvider& p) {
        auto ad = p.CreateRewarded("unit");
        rec.Watch(*ad);
        ad->Load();
        Run(1.1);
        return ad;
    }

    engine::Engine engine;
    Recorder rec;
};

TEST_F(LocalAdsTest, ALoadTakesTheConfiguredGameTimeAndIsNeverAnsweredInsideTheCall) {
    auto p = Provider();
    auto ad = p->CreateRewarded("unit");
    rec.Watch(*ad);
    ad->Load();
    EXPECT_TRUE(rec.events.empty());
    // The two runs stand on either side of the one second load time: 0.9 is too early, and 1.1 in
    // total is enough.
    Run(0.9);
    EXPECT_FALSE(ad->IsLoaded());
    Run(0.2);
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_EQ(rec.events, (std::vector<std::string>{"loaded"}));
}

TEST_F(LocalAdsTest, FailureRateOfOneFailsEveryLoadAndAnEmptyUnitIdNeverLoads) {
    sdk::LocalAdsSettings s;
    s.failureRate = 1.0f;
    auto p = Provider(s);
    auto ad = p->CreateInterstitial("unit");
    rec.Watch(*ad);
    ad->Load();
    Run(1.1);
    EXPECT_FALSE(ad->IsLoaded());

    // This second provider has the default failure rate of 0, so the only thing that can make its
    // load fail is the empty unit id. Its message differs from the first one, which shows the
    // cause.
    auto other = Provider();
    auto unnamed = other->CreateRewarded("");
    rec.Watch(*unnamed);
    unnamed->Load();
    Run(1.1);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"failed:No fill", "failed:Invalid unit id"}));
}

TEST_F(LocalAdsTest, RewardedAdvertEarnsItsRewardOnlyWhenTheCountdownRunsOutThenCloses) {
    auto p = Provider();
    auto ad = LoadedRewarded(*p);
    rec.events.clear();
    ad->Show();
    EXPECT_TRUE(p->IsShowing());
    // The default countdown is 5 seconds: at 4.8 nothing has happened, and by 5.2 the reward and
    // the close have both come. The reward must come first, since a game may settle the outcome
    // when the advert closes.
    Run(4.8);
    EXPECT_TRUE(rec.events.empty());
    Run(0.4);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"reward", "closed"}));
    EXPECT_FALSE(p->IsShowing());
    EXPECT_FALSE(ad->IsLoaded()) << "a shown advert is spent";
}

struct CommandCase {
    const char* command;
    std::vector<std::string> events;
};

// LocalAdsTest already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in Test a second time and make it ambiguous.
class LocalAdsCommandTest : public LocalAdsTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(LocalAdsCommandTest, ScriptCommandEndsTheShowingAdvertFromTheNextFrame) {
    auto p = Provider();
    auto ad = LoadedRewarded(*p);
    rec.events.clear();
    ad->Show();
    // One second into a countdown of five, so the advert cannot have ended by itself and the
    // events below come from the command.
    Run(1.0);
    std::string error;
    ASSERT_TRUE(engine.application().serviceCommand(GetParam().command, &error)) << error;
    // The command reports success at once, but the events wait for the next step, as they do for a
    // load.
    EXPECT_TRUE(rec.events.empty());
    engine.Step(0.1f);
    EXPECT_EQ(rec.events, GetParam().events);
    // The advert is gone after that step, so the same command is now refused, with an error that
    // starts with its own name.
    EXPECT_FALSE(engine.application().serviceCommand(GetParam().command, &error));
    EXPECT_EQ(error, std::string(GetParam().command) + ": no advert is showing");
}

INSTANTIATE_TEST_SUITE_P(Commands, LocalAdsCommandTest,
                         ::testing::Values(CommandCase{"ad-close", {"closed"}},
                                           CommandCase{"ad-finish", {"reward", "closed"}}),
                         [](const auto& info) { return test_support::ParamName(info.param.command); });

TEST_F(LocalAdsTest, HeadlessInterstitialPlaysItsTimeAndClosesWithoutReward) {
    sdk::LocalAdsSettings s;
    // The runs of 1.9 and then 0.2 seconds bracket this time. "loaded" stays in the expected list
    // because the recorder is not cleared here.
    s.interstitialSeconds = 2.0f;
    auto p = Provider(s);
    auto ad = p->CreateInterstitial("unit");
    rec.Watch(*ad);
    ad->Load();
    Run(1.1);
    ad->Show();
    Run(1.9);
    EXPECT_TRUE(p->IsShowing());
    Run(0.2);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"loaded", "closed"}));
}

TEST_F(LocalAdsTest, DestroyedAdvertRaisesNothingMore) {
    auto p = Provider();
    auto ad = p->CreateRewarded("unit");
    rec.Watch(*ad);
    ad->Load();
    // Destroyed while its load is still pending. The 1.5 seconds that follow go past the moment
    // when the load would have answered, and the test's own pointer keeps the object valid for the
    // last question.
    ad->Destroy();
    Run(1.5);
    EXPECT_TRUE(rec.events.empty());
    EXPECT_FALSE(ad->IsLoaded());
}

}  // namespace
