#pragma once
// A main scene with the context, the store and the two collectors (and, when asked, a canvas with the
// diamonds counter and the pickups' spawn area, and an event system), on a simulated clock and a temporary
// data directory. Build() makes the scene (the store is loaded, nothing has started); the test may then put
// saved values into the store before Start() runs the start steps.
#include <gtest/gtest.h>

#include <cstdlib>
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
#include "scenes/ProcessState.h"

namespace collectors_test {

// 2026-12-22 20:33:04 UTC, a multiple of 128 s, so the save time a float holds is exact.
constexpr double kUtcNow = 1797971584;
// Local time three hours ahead of UTC: 23:33:04.
constexpr int kLocalOffset = 3 * 3600;
constexpr float kFrame = 1.0f / 60.0f;

inline void ResetProcessState() { scenes::ResetProcessState(); }

// Counts the broadcasts of one key while it lives.
struct BusCount {
    explicit BusCount(MessengerKeys k) : key(k) { Messenger::AddListener(key, this, &BusCount::On); }
    ~BusCount() { Messenger::RemoveListener(key, this, &BusCount::On); }
    void On() { ++count; }
    MessengerKeys key;
    int count = 0;
};

class CollectorsScene : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        char pattern[] = "/tmp/collectors-test-XXXXXX";
        dir_ = mkdtemp(pattern);
        engine_ = std::make_unique<engine::Engine>();
        engine_->application().persistentDataPath = dir_;
        engine_->SetClock(std::make_unique<engine::SimulatedClock>(kUtcNow, kLocalOffset));
        engine_->RegisterScene("TheEgg", [this](engine::Engine& e) {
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
    void TearDown() override {
        engine_.reset();
        ResetProcessState();
        std::filesystem::remove_all(dir_);
    }

    engine::Engine& engine() { return *engine_; }
    DataHelper& store() { return *Context::dataHelper(); }
    CoinsCollector& coins() { return *CoinsCollector::Instance; }
    DiamondsCollector& diamonds() { return *DiamondsCollector::Instance; }

    void Build() { engine_->LoadSceneNow("TheEgg"); }
    // A frame of no length, so the start steps see the clock at exactly kUtcNow.
    void Start() { engine_->Step(0); }
    void Seconds(double s) {
        for (int i = 0, n = int(s * 60 + 0.5); i < n; ++i) engine_->Step(kFrame);
    }
    // The last save happened `seconds` before now (a multiple of 128 keeps the float exact).
    void SavedSecondsAgo(double seconds) { store().SetFloat(CONS::PAUSE_QUIT_TIME, float(kUtcNow - seconds)); }

    bool withCanvas_ = false;
    // Runs at the end of the scene's build, before anything wakes.
    std::function<void(engine::Engine&)> beforeAwake_;

private:
    std::string dir_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace collectors_test
