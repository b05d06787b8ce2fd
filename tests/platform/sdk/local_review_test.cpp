// The desktop's in-app review: a token on the next frame, a launch that uses it once.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/sdk/LocalReviewProvider.h"

namespace {

// Requests a review token and launches with it, stepping the engine after each call because both
// operations are still pending when they return and finish on the next step. The spent token and a
// null one are then launched too, and both must end in ErrorLaunchingFlow.
TEST(LocalReviewTest, RequestThenHeadlessLaunchEndWithoutErrorAndTheTokenIsSingleUse) {
    engine::Engine engine;
    auto manager = sdk::LocalReviewProvider().CreateReviewManager();
    auto request = manager->RequestReviewFlow();
    EXPECT_FALSE(request->isDone);
    engine.Step(0.016f);
    // ASSERT stops the test here, since the checks below read the outcome of a finished request.
    ASSERT_TRUE(request->isDone);
    EXPECT_EQ(request->error, sdk::ReviewErrorCode::NoError);
    ASSERT_TRUE(request->result);

    auto launch = manager->LaunchReviewFlow(request->result);
    EXPECT_FALSE(launch->isDone);
    engine.Step(0.016f);
    EXPECT_TRUE(launch->isDone);
    EXPECT_EQ(launch->error, sdk::ReviewErrorCode::NoError);

    auto again = manager->LaunchReviewFlow(request->result);
    engine.Step(0.016f);
    EXPECT_EQ(again->error, sdk::ReviewErrorCode::ErrorLaunchingFlow);
    auto none = manager->LaunchReviewFlow(nullptr);
    engine.Step(0.016f);
    EXPECT_EQ(none->error, sdk::ReviewErrorCode::ErrorLaunchingFlow);
}

}  // namespace
