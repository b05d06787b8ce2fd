#pragma once
// The main scene "TheEgg" as the game registers it, run headless over a fresh data directory on a simulated
// clock, with the analytics and game services served by test doubles; the silent audio output counts the
// clips played. Launch() builds the scene (the save file is loaded, nothing has started), so a test may put saved
// values into the store before the first Frame() runs the start steps; Relaunch() starts again over the same
// directory as a new process would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "collectors/CoinsCollector.h"
#include "collectors/DiamondsCollector.h"
#include "context/Context.h"
#include "context/SceneUtils.h"
#include "core/Messenger.h"
#include "gameplay/DragonEggSpawner.h"
#include "gameplay/EggHelper.h"
#include "gameplay/FeedBar.h"
#include "gameplay/GameManager.h"
#include "gameplay/HealthBar.h"
#include "gameplay/LevelManager.h"
#include "gameplay/TapController.h"
#include "localization/Lang.h"
#include "persistence/CONS.h"
#include "persistence/DataHelper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LocateOnScreen.h"
#include "platform/engine/audio/AudioOutput.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/nrbf/Decoder.h"
#include "platform/sdk/Services.h"
#include "platform/sdk/testing/FakeAnalytics.h"
#include "platform/sdk/testing/FakeGameServices.h"
#include "scenes/Scenes.h"
#include "tests/support/BusRecorder.h"
#include "tests/support/GameHarness.h"

namespace egg_test {

// 2026-12-22 20:33:04 UTC, a multiple of 128 s, so the save time a float holds is exact.
constexpr double kUtcNow = 1797971584;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kGoldMaxHealth = 800;  // assets/eggs.json
constexpr int kGoldMaxFeed = 600;
constexpr int kBlackMaxHealth = 4000;

class EggScene : public test_support::GameHarness {
protected:
    EggScene() : GameHarness("gameplay") {}
    void SetUp() override { Launch(); }

    // A new process over the test's directory: fresh statics, the scene built and the save file loaded.
    virtual void Launch(double utc = kUtcNow) {
        engine::Engine& e = NewProcess(utc);
        analytics = std::make_shared<sdk::testing::FakeAnalyticsProvider>();
        gameServices = std::make_shared<sdk::testing::FakeGameServicesProvider>();
        sdk::Services::SetAnalytics(analytics);
        sdk::Services::SetGameServices(gameServices);
        e.random().Seed(7);
        scenes::RegisterScenes(e);
        e.LoadSceneNow(scenes::kMainScene);
    }
    // A first launch over an empty directory, for the next case of a table.
    void FreshInstall() {
        EndProcess();
        ClearData();
        Launch();
    }
    void Relaunch(double utc = kUtcNow) {
        Quit();
        Launch(utc);
    }
    void Quit() { engine().SendApplicationQuit(); }

    // A press and a release, one frame each, as a finger taps.
    void TapAt(engine::Vec2 screenPoint) {
        engine().input().Press(screenPoint);
        Frame();
        engine().input().Release(screenPoint);
        Frame();
    }
    void TapObject(const std::string& name, int times = 1) {
        for (int i = 0; i < times; ++i) {
            std::optional<engine::Vec2> at = engine::LocateOnScreen(engine(), name);
            ASSERT_TRUE(at) << name << " is not on screen";
            TapAt(*at);
        }
    }

    DataHelper& store() { return *Context::dataHelper(); }
    engine::GameObject* Find(const std::string& name) { return engine().Find(name); }
    bool Live(const std::string& name) {
        engine::GameObject* obj = Find(name);
        return obj && !obj->destroyPending();
    }
    std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text : "<none>"; }
    int PlayCount(const std::string& clip) {
        auto& counts = dynamic_cast<engine::SilentAudioOutput&>(engine().audio()).playCounts();
        auto it = counts.find(clip);
        return it == counts.end() ? 0 : it->second;
    }
    // The events of that name, each as its parameters.
    std::vector<sdk::AnalyticsParameters> Events(const std::string& name) const {
        std::vector<sdk::AnalyticsParameters> out;
        for (auto& e : analytics->events)
            if (e.name == name) out.push_back(e.parameters);
        return out;
    }
    // An int as the save file on disk holds it.
    std::optional<int> SavedInt(const std::string& key) {
        std::ifstream in(SavePath(), std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        nrbf::DecodeResult r = nrbf::Decode(bytes);
        EXPECT_TRUE(r.ok()) << SavePath();
        const int32_t* found = r.ok() ? r.data.IntValues.Find(key) : nullptr;
        return found ? std::optional<int>(*found) : std::nullopt;
    }
    std::filesystem::path SavePath() const { return DataFile("MySaveDataJSON.dat"); }

    std::shared_ptr<sdk::testing::FakeAnalyticsProvider> analytics;
    std::shared_ptr<sdk::testing::FakeGameServicesProvider> gameServices;
};

}  // namespace egg_test
