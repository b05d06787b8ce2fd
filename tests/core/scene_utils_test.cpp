/*
 * Follows one scene change through the reporter hook, which GoToScene calls synchronously while
 * the old scene is still active. The load itself waits for the next Step.
 */
#include <gtest/gtest.h>

#include "core/SceneUtils.h"
#include "platform/engine/Engine.h"

TEST(SceneUtilsTest, GoToSceneRecordsReportsAndLoadsAtTheEndOfTheFrame) {
    SceneUtils::ResetStatics();
    engine::Engine engine;
    engine.RegisterScene("TheEgg", [](engine::Engine&) {});
    engine.RegisterScene("CoinsCollector", [](engine::Engine&) {});
    engine.LoadSceneNow("TheEgg");
    EXPECT_EQ(int(SceneUtils::GetCurrentScene()), 0);
    EXPECT_EQ(SceneUtils::GetActiveSceneName(), SCENE_NAME::TheEgg);

    SCENE_NAME reported{};
    // Starts empty, so finding TheEgg in it later also proves that the hook ran.
    std::string activeWhenReported;
    // The hook captures locals by reference, so it must not be called once this test has returned.
    SceneUtils::sceneSessionReporter = [&] {
        reported = SceneUtils::GetCurrentScene();
        activeWhenReported = engine.activeSceneName();
    };
    SceneUtils::GoToScene(SCENE_NAME::CoinsCollector);
    EXPECT_EQ(reported, SCENE_NAME::CoinsCollector);
    EXPECT_EQ(activeWhenReported, "TheEgg");
    EXPECT_EQ(engine.activeSceneName(), "TheEgg");
    engine.Step(0.016f);
    EXPECT_EQ(engine.activeSceneName(), "CoinsCollector");
    EXPECT_EQ(SceneUtils::GetActiveSceneName(), SCENE_NAME::CoinsCollector);
    EXPECT_EQ(PlatformUtils::GetPlatform(), 11);
    SceneUtils::ResetStatics();
}
