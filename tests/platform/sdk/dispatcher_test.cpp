// SDK notifications reach the game from the engine's frame, never inside the call that caused them.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/sdk/Dispatcher.h"

namespace {

TEST(DispatcherTest, DeliversPostedCallbacksInOrderFromTheNextFrame) {
    engine::Engine engine;
    std::vector<std::string> seen;
    sdk::Dispatcher& d = sdk::Dispatcher::Of(engine);
    // Asking twice for the same engine gives the same dispatcher, so callbacks posted from
    // different places share one queue and keep their order.
    EXPECT_EQ(&d, &sdk::Dispatcher::Of(engine));
    d.Post([&] {
        seen.push_back("a");
        // Posted while callbacks are being delivered, this one waits for the following frame, so a
        // handler that keeps posting cannot hold a frame forever.
        d.Post([&] { seen.push_back("posted by a"); });
    });
    // The exception ends in the log, and "b", posted after it, is still delivered in the same
    // frame.
    d.Post([&] { throw std::runtime_error("broken handler"); });
    d.Post([&] { seen.push_back("b"); });
    EXPECT_TRUE(seen.empty());
    engine.Step(0.016f);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(engine.log().Contains("broken handler"));
    engine.Step(0.016f);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "posted by a"}));
}

TEST(DispatcherTest, SurvivesSceneLoads) {
    engine::Engine engine;
    engine.RegisterScene("S", [](engine::Engine&) {});
    bool delivered = false;
    sdk::Dispatcher::Of(engine).PostAfter(0.5f, [&] { delivered = true; });
    engine.LoadSceneNow("S");
    // 40 steps of 0.016 make 0.64 seconds, comfortably past the 0.5 second delay that was started
    // before the scene changed.
    for (int i = 0; i < 40; ++i) engine.Step(0.016f);
    EXPECT_TRUE(delivered);
}

}  // namespace
