#pragma once
// A main scene with the context, the store and the two collectors (and, when asked, a canvas with the
// diamonds counter and the pickups' spawn area, and an event system), on a simulated clock and a temporary
// data directory. Build() makes the scene (the store is loaded, nothing has started); the test may then put
// saved values into the store before Start() runs the start steps.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "collectors/CoinsCollector.h"
#include "collectors/DiamondsCollector.h"
#include "context/Context.h"
#include "context/SceneUtils.h"
#include "core/Messenger.h"
#include "persistence/CONS.h"
#include "persistence/DataHelper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "scenes/CollectorsSetup.h"
#include "scenes/ContextObject.h"
#include "tests/support/BusRecorder.h"
#include "tests/support/GameHarness.h"

namespace collectors_test {

// 2026-12-22 20:33:04 UTC, a multiple of 128 s, so the save time a float holds is exact.
constexpr double kUtcNow = 1797971584;
// Local time three hours ahead of UTC: 23:33:04.
constexpr int kLocalOffset = 3 * 3600;
constexpr float kFrame = 1.0f / 60.0f;

class CollectorsScene : public test_support::GameHarness {
protected:
    CollectorsScene() : GameHarness("collectors") {}
    void SetUp() override {
        NewProcess(kUtcNow, kLocalOffset).RegisterScene("TheEgg", [this](engine::Engine& e) {
            scenes::BuildContextObject(e);
            engine::Transform* canvas = nullptr;
            if (withCanvas_) {
                canvas = &e.CreateObject("Canvas")->transform();
                canvas->gameObject().AddComponent<engine::Canvas>();
                e.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
            }
            scenes::AddCollectorsToMainScene(e, canvas);
            if (beforeAwake_) beforeAwake_(e);
        });
    }

    DataHelper& store() { return *Context::dataHelper(); }
    CoinsCollector& coins() { return *CoinsCollector::Instance; }
    DiamondsCollector& diamonds() { return *DiamondsCollector::Instance; }

    void Build() { engine().LoadSceneNow("TheEgg"); }
    // A frame of no length, so the start steps see the clock at exactly kUtcNow.
    void Start() { Frame(0); }
    // The last save happened `seconds` before now (a multiple of 128 keeps the float exact).
    void SavedSecondsAgo(double seconds) { store().SetFloat(CONS::PAUSE_QUIT_TIME, float(kUtcNow - seconds)); }

    bool withCanvas_ = false;
    // Runs at the end of the scene's build, before anything wakes.
    std::function<void(engine::Engine&)> beforeAwake_;
};

}  // namespace collectors_test
