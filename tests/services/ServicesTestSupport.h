/*
 * Gives service tests an engine on simulated time and scripted providers behind the global service
 * registry. The constructor resets the statics, registers the doubles and hands the clock to the
 * engine; a test then scripts a double and steps frames to let the code under test react.
 */
#pragma once
// A fresh engine and fresh statics for each test of the platform-service adapters, with every SDK kind
// served by its test double.
#include <gtest/gtest.h>

#include <memory>

#include "context/Context.h"
#include "context/SceneUtils.h"
#include "core/DebugSwitches.h"
#include "core/Messenger.h"
#include "localization/Lang.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"
#include "platform/sdk/Services.h"
#include "platform/sdk/testing/FakeAds.h"
#include "platform/sdk/testing/FakeAnalytics.h"
#include "platform/sdk/testing/FakeGameServices.h"
#include "platform/sdk/testing/FakeReview.h"

class ServicesTest : public ::testing::Test {
protected:
    ServicesTest() {
        engine::ResetAllStatics();
        sdk::Services::SetAds(ads);
        sdk::Services::SetAnalytics(analytics);
        sdk::Services::SetGameServices(gameServices);
        sdk::Services::SetReview(review);
        engine.SetClock(std::unique_ptr<engine::DeviceClock>(clock));
    }
    // Runs before the members are destroyed, so the statics are reset while the engine and the
    // doubles still exist.
    ~ServicesTest() override { engine::ResetAllStatics(); }

    // Steps frames of `dt` until `seconds` of game time have passed.
    void Run(double seconds, float dt = 0.1f) {
        // Rounds up to whole steps, so Run(9.8) takes 98 steps of 0.1; the small slack avoids an
        // extra step when the float sum lands just short.
        for (double t = 0; t < seconds - 1e-6; t += dt) engine.Step(dt);
    }
    void Frame() { engine.Step(0.016f); }

    std::shared_ptr<sdk::testing::FakeAdsProvider> ads = std::make_shared<sdk::testing::FakeAdsProvider>();
    std::shared_ptr<sdk::testing::FakeAnalyticsProvider> analytics =
        std::make_shared<sdk::testing::FakeAnalyticsProvider>();
    std::shared_ptr<sdk::testing::FakeGameServicesProvider> gameServices =
        std::make_shared<sdk::testing::FakeGameServicesProvider>();
    std::shared_ptr<sdk::testing::FakeReviewProvider> review = std::make_shared<sdk::testing::FakeReviewProvider>();
    // The constructor passes ownership to the engine through a unique_ptr. This pointer only lets
    // tests move the time, and must not be deleted here.
    engine::SimulatedClock* clock = new engine::SimulatedClock(1700000000.0);
    engine::Engine engine;
};
