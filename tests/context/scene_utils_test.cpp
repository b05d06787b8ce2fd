/*
 * Follows one scene change from request to arrival, with a fake analytics provider recording what
 * is reported on the way. GoToScene reports at once but only queues the load, and the next Step
 * carries it out.
 */
#include <gtest/gtest.h>

#include "context/SceneUtils.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"
#include "platform/sdk/Services.h"
#include "platform/sdk/testing/FakeAnalytics.h"

TEST(SceneUtilsTest, GoToSceneRecordsReportsAndLoadsAtTheEndOfTheFrame) {
    // Statics outlive a test, so they are reset before the fake provider is installed, and again
    // at the end for whichever test runs next.
    engine::ResetAllStatics();
    auto analytics = std::make_shared<sdk::testing::FakeAnalyticsProvider>();
    sdk::Services::SetAnalytics(analytics);
    engine::Engine engine;
    engine.RegisterScene("TheEgg", [](engine::Engine&) {});
    engine.RegisterScene("CoinsCollector", [](engine::Engine&) {});
    engine.LoadSceneNow("TheEgg");
    EXPECT_EQ(int(SceneUtils::GetCurrentScene()), 0);
    EXPECT_EQ(SceneUtils::GetActiveSceneName(), SCENE_NAME::TheEgg);

    SceneUtils::GoToScene(SCENE_NAME::CoinsCollector);
    // The session is reported for the scene being entered, before the old scene has gone.
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].name, "fake_screen_view");
    EXPECT_EQ(analytics->events[0].parameters[0].second, "CoinsCollector");
    // Both scene names must be registered beforehand, as the queued load finds its builder by
    // name.
    EXPECT_EQ(engine.activeSceneName(), "TheEgg");
    engine.Step(0.016f);
    EXPECT_EQ(engine.activeSceneName(), "CoinsCollector");
    EXPECT_EQ(SceneUtils::GetActiveSceneName(), SCENE_NAME::CoinsCollector);
    EXPECT_EQ(PlatformUtils::GetPlatform(), 11);
    engine::ResetAllStatics();
}
