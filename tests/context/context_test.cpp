/*
 * Checks that one context object supplies the store and the debug switches through static
 * accessors for the whole run. The fixture registers a main scene that builds a context and a
 * second scene that is empty, then loads the main one and steps a frame. The tests load a scene
 * again and compare the services with the pointers they took before.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "context/Context.h"
#include "context/SceneUtils.h"
#include "core/DebugSwitches.h"
#include "core/Messenger.h"
#include "persistence/DataHelper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"
#include "scenes/ContextObject.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

class ContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        // Set before the first scene load, so that the store created there already has the
        // temporary folder.
        engine_.application().persistentDataPath = dir_.string();
        engine_.SetClock(std::make_unique<engine::SimulatedClock>(1700000000.0));
        engine_.RegisterScene("TheEgg", [](engine::Engine& e) {
            scenes::BuildContextObject(e);
            e.CreateObject("DragonEggWrapper");
        });
        engine_.RegisterScene("CoinsCollector", [](engine::Engine&) {});
        engine_.LoadSceneNow("TheEgg");
        engine_.Step(0.0f);
    }
    void TearDown() override { Reset(); }
    static void Reset() { engine::ResetAllStatics(); }
    size_t ContextObjects() const {
        size_t n = 0;
        // An object marked for destruction can still be in the list, so it is left out of the
        // count.
        for (auto& o : engine_.objects()) n += o->name() == "Context" && !o->destroyPending();
        return n;
    }

    // Declared first because the path is taken from it, and destroyed last, so the folder outlasts
    // the engine.
    TempDir tmp_{"context"};
    const fs::path dir_ = tmp_.path();
    engine::Engine engine_;
};

TEST_F(ContextTest, TheFirstContextFillsItsServicesFromItsOwnObject) {
    ASSERT_NE(Context::dataHelper(), nullptr);
    ASSERT_NE(Context::gameDebug(), nullptr);
    EXPECT_EQ(&Context::dataHelper()->gameObject(), &Context::gameDebug()->gameObject());
    EXPECT_EQ(Context::dataHelper()->gameObject().name(), "Context");
    EXPECT_FALSE(Context::gameDebug()->IsTestAds());
    // The main scene has the value 0.
    EXPECT_EQ(int(SceneUtils::GetCurrentScene()), 0);
}

TEST_F(ContextTest, TheContextAndItsStoreOutliveASceneLoad) {
    DataHelper* store = Context::dataHelper();
    store->SetInt("COINS_COUNT", 9);
    engine_.LoadSceneNow("CoinsCollector");
    engine_.Step(0.0f);
    EXPECT_EQ(Context::dataHelper(), store);
    EXPECT_EQ(store->GetInt("COINS_COUNT"), 9);
    // The wrapper of the old scene is gone, which proves that the scene really changed and the
    // context survived it.
    EXPECT_EQ(engine_.Find("DragonEggWrapper"), nullptr);
}

TEST_F(ContextTest, ASecondContextRemovesItselfAndKeepsTheFirstsServices) {
    DataHelper* store = Context::dataHelper();
    DebugSwitches* debug = Context::gameDebug();
    store->SetInt("COINS_COUNT", 9);  // in memory only: a reload from the file would lose it
    // Loading the main scene again builds a second context beside the surviving one.
    engine_.LoadSceneNow("TheEgg");
    engine_.Step(0.0f);
    EXPECT_EQ(ContextObjects(), 1u);
    EXPECT_EQ(Context::dataHelper(), store);
    EXPECT_EQ(Context::gameDebug(), debug);
    EXPECT_EQ(store->GetInt("COINS_COUNT"), 9);
    EXPECT_FALSE(engine_.log().Contains("Multiple instances"));
}

}  // namespace
