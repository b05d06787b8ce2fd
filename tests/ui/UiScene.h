#pragma once
// The main scene "TheEgg" as the game registers it, headless over a fresh data directory on a simulated clock,
// for the popups and the test panel. Launch() builds the scene (nothing has started yet), so a test may change
// the scene set-up or the store before the first frame; `developer` stands for --dev.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "context/Context.h"
#include "core/Messenger.h"
#include "gameplay/GameManager.h"
#include "persistence/DataHelper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LocateOnScreen.h"
#include "platform/sdk/Services.h"
#include "platform/sdk/testing/FakeAnalytics.h"
#include "platform/sdk/testing/FakeGameServices.h"
#include "scenes/ProcessState.h"
#include "scenes/Scenes.h"
#include "tests/support/TempDir.h"
#include "ui/popups/UIOverlayController.h"

namespace ui_test {

// 2026-12-22 20:33:04 UTC.
constexpr double kUtcNow = 1797971584;
constexpr float kFrame = 1.0f / 60.0f;

// Counts the broadcasts of one key.
class Heard {
public:
    explicit Heard(MessengerKeys key) : key_(key) { Messenger::AddListener(key_, this, &Heard::On); }
    ~Heard() { Messenger::RemoveListener(key_, this, &Heard::On); }
    int count = 0;

private:
    void On() { ++count; }
    MessengerKeys key_;
};

class UiScene : public ::testing::Test {
protected:
    void TearDown() override {
        engine_.reset();
        scenes::ResetProcessState();
    }

    void Launch(bool developer = false) {
        engine_.reset();
        scenes::ResetProcessState();
        sdk::Services::SetAnalytics(std::make_shared<sdk::testing::FakeAnalyticsProvider>());
        sdk::Services::SetGameServices(std::make_shared<sdk::testing::FakeGameServicesProvider>());
        engine_ = std::make_unique<engine::Engine>();
        engine_->application().persistentDataPath = dir_->path();
        engine_->application().developerMode = developer;
        engine_->SetClock(std::make_unique<engine::SimulatedClock>(kUtcNow));
        engine_->random().Seed(7);
        scenes::RegisterScenes(*engine_);
        engine_->LoadSceneNow(scenes::kMainScene);
    }
    void FreshInstall(bool developer = false) {
        engine_.reset();
        dir_ = std::make_unique<TempDir>();
        Launch(developer);
    }

    void Frame() { engine_->Step(kFrame); }
    void Wait(double seconds) {
        const double until = engine_->time().time + seconds - 1e-6;
        while (engine_->time().time < until) Frame();
    }
    void TapAt(engine::Vec2 at) {
        engine_->input().Press(at);
        Frame();
        engine_->input().Release(at);
        Frame();
    }
    void Tap(const std::string& name) {
        std::optional<engine::Vec2> at = engine::LocateOnScreen(*engine_, name);
        ASSERT_TRUE(at) << name << " is not on screen";
        TapAt(*at);
    }
    // A live object of that name (a copy's name ends in "(Clone)").
    bool Shown(const std::string& name) {
        engine::GameObject* obj = engine_->Find(name);
        return obj && !obj->destroyPending();
    }

    engine::Engine& engine() { return *engine_; }
    DataHelper& store() { return *Context::dataHelper(); }
    UIOverlayController& overlay() { return *engine_->FindObjectOfType<UIOverlayController>(); }

    std::unique_ptr<TempDir> dir_ = std::make_unique<TempDir>();

private:
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace ui_test
