// The game's process reset: the game as the scenes build it registers the reset of every class that keeps
// statics, and one call returns them all to "process start".
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "collectors/CoinsCollector.h"
#include "context/Context.h"
#include "core/Messenger.h"
#include "core/SceneName.h"
#include "gameplay/GameManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/TapController.h"
#include "localization/Lang.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"
#include "platform/sdk/Services.h"
#include "platform/sdk/testing/FakeAnalytics.h"
#include "scenes/ProcessState.h"
#include "scenes/Scenes.h"
#include "tests/support/BusRecorder.h"
#include "tests/support/TempDir.h"

namespace {

// Every class of the game with state in statics; a new one registers its reset and joins this list.
const std::set<std::string> kGameStatics = {
    "AppFocusHandle",
    "AudioAutoPause",
    "AudioConfiguration",
    "AudioFocus",
    "AudioManagement",
    "AudioManager",
    "AwayReport",
    "ClockGuard",
    "CoinsBar",
    "CoinsCollector",
    "CoinsCollectorPowerUpView",
    "CoinsCollectorUIController",
    "Context",
    "CurrentScene",
    "DataHelper",
    "DiamondsCollector",
    "DragonEggSpawner",
    "EggShop",
    "EggHelper",
    "FeedBar",
    "GameSettings",
    "GameManager",
    "HealthBar",
    "Lang",
    "LevelManager",
    "Messenger",
    "PlayerStatistics",
    "PowerUpView",
    "SaveWriter",
    "SettingsView",
    "ShopItems",
    "SplineController",
    "SpotlightArea",
    "TapController",
    "UIController",
    "sdk::Services",
};

TEST(ProcessStateTest, TheGameRegistersTheResetOfEveryClassWithStatics) {
    const std::vector<std::string> names = engine::RegisteredStaticResets();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), kGameStatics);
    EXPECT_EQ(names.size(), kGameStatics.size()) << "a reset registered twice";
    // The bus is cleared before anything else and the platform's services after everything else.
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "Messenger");
    EXPECT_EQ(names.back(), "sdk::Services");
}

TEST(ProcessStateTest, OneCallReturnsAPlayedGameToProcessStart) {
    TempDir dir;
    scenes::ResetProcessState();
    auto analytics = std::make_shared<sdk::testing::FakeAnalyticsProvider>();
    sdk::Services::SetAnalytics(analytics);
    std::optional<BusRecorder> heard;
    {
        engine::Engine engine;
        engine.application().persistentDataPath = dir.path();
        engine.SetClock(std::make_unique<engine::SimulatedClock>(1797971584.0));
        scenes::RegisterScenes(engine);
        engine.LoadSceneNow(scenes::kMainScene);
        engine.Step(1.0f / 60);
        ASSERT_TRUE(GameManager::Instance && TapController::Instance && CoinsCollector::Instance);
        ASSERT_TRUE(Context::dataHelper() && Lang::Instance && AudioManager::Instance());
        heard.emplace(std::vector<MessengerKeys>{MessengerKeys::UpdateCoinsCounterUI});
        GameManager::SetCoins(50);
        ASSERT_EQ(heard->Count(), 1);
        heard->Clear();
        GameManager::TestTapsCount = 9;
        CurrentScene::Set(SCENE_NAME::CoinsCollector);

        scenes::ResetProcessState();
        // Nothing of the scene is reachable through the statics any more, though the scene still stands.
        EXPECT_FALSE(GameManager::Instance || TapController::Instance || CoinsCollector::Instance);
        EXPECT_FALSE(Context::dataHelper() || Lang::Instance || AudioManager::Instance());
    }
    EXPECT_EQ(GameManager::Coins(), 0);
    EXPECT_EQ(GameManager::TapPower(), 1);
    EXPECT_EQ(GameManager::TestTapsCount, 0);
    EXPECT_EQ(int(CurrentScene::Get()), 0);
    EXPECT_FALSE(Messenger::HasEntry(MessengerKeys::UpdateCoinsCounterUI));
    Messenger::Broadcast(MessengerKeys::UpdateCoinsCounterUI);
    EXPECT_EQ(heard->Count(), 0);
    // The services let go of the test's double; the next use makes the local provider again.
    EXPECT_EQ(analytics.use_count(), 1);
}

}  // namespace
