#pragma once
// The game's two scenes as registered, run headless over a fresh data directory, with the analytics, adverts
// and review served by test doubles. Launch() builds the main scene (the save file is loaded, nothing has
// started), so a test may put saved values into the store first; OpenCollector() starts the main scene and
// goes to the collector's scene the way its button does. A test may give its own upgrade definitions.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collectors/CoinsCollector.h"
#include "collectors/DiamondsCollector.h"
#include "collectors/RewardTimeText.h"
#include "collectors/screen/CoinsBar.h"
#include "collectors/screen/CoinsCollectorPowerUpView.h"
#include "collectors/screen/CoinsCollectorUIController.h"
#include "collectors/screen/CoinsCollectorUpgradeButton.h"
#include "context/Context.h"
#include "context/SceneUtils.h"
#include "gameplay/GameManager.h"
#include "persistence/CONS.h"
#include "persistence/DataHelper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LocateOnScreen.h"
#include "platform/engine/audio/AudioOutput.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/Services.h"
#include "platform/sdk/testing/FakeAds.h"
#include "platform/sdk/testing/FakeAnalytics.h"
#include "platform/sdk/testing/FakeReview.h"
#include "scenes/CoinsCollectorScene.h"
#include "scenes/Scenes.h"
#include "tests/support/GameHarness.h"

namespace collector_screen_test {

// 2026-12-22 20:33:04 UTC, a multiple of 128 s, so the save time a float holds is exact.
constexpr double kUtcNow = 1797971584;
constexpr int kLocalOffset = 3 * 3600;

using Upgrades = std::shared_ptr<const CoinsCollectorUpgradeSetup>;
using Kind = CC_UPGRADE_BUTTON_TYPE;

// One definition of each kind, as the tests below use them.
inline Upgrades FourUpgrades(int price = 10) {
    return std::make_shared<const CoinsCollectorUpgradeSetup>(
        std::vector<CoinsCollectorUpgradeButtonSet>{{Kind::PER_MINUTE, 3, price, "CC_UPGRADE_TEST_RATE"},
                                                    {Kind::CAPACITY, 200, price, "CC_UPGRADE_TEST_CAPACITY"},
                                                    {Kind::AD_PER_MINUTE, 1, price, "CC_UPGRADE_TEST_AD_RATE"},
                                                    {Kind::AD_CAPACITY, 50, price, "CC_UPGRADE_TEST_AD_CAPACITY"}});
}

class CollectorScreen : public test_support::GameHarness {
protected:
    CollectorScreen() : GameHarness("collector-screen") {}
    void SetUp() override { Launch(); }

    // A new process over the test's directory. `upgrades`: the collector scene's definitions instead of the
    // game's asset.
    void Launch(Upgrades upgrades = nullptr) {
        engine::Engine& e = NewProcess(kUtcNow, kLocalOffset);
        analytics = std::make_shared<sdk::testing::FakeAnalyticsProvider>();
        ads = std::make_shared<sdk::testing::FakeAdsProvider>();
        review = std::make_shared<sdk::testing::FakeReviewProvider>();
        sdk::Services::SetAnalytics(analytics);
        sdk::Services::SetAds(ads);
        sdk::Services::SetReview(review);
        e.random().Seed(7);
        scenes::RegisterScenes(e);
        if (upgrades)
            e.RegisterScene(scenes::kCollectorScene,
                            [upgrades](engine::Engine& s) { scenes::BuildCoinsCollectorScene(s, upgrades); });
        e.LoadSceneNow(scenes::kMainScene);
    }
    void Relaunch(Upgrades upgrades = nullptr) {
        engine().SendApplicationQuit();
        Launch(std::move(upgrades));
    }
    // The collector's saved state: locked, so no tick moves the numbers a test sets.
    void Saved(int stash, int coins, int diamonds) {
        store().SetInt(CONS::CURRENT_COINS_COLLECTOR, stash);
        store().SetInt(CONS::COINS_COUNT, coins);
        store().SetInt(CONS::DIAMONDS_COUNT, diamonds);
        // Already given today, so no daily diamond changes the count.
        store().SetString(CONS::LAST_DIAMONDS_REWARDED_TIME, FormatRewardTime(engine().clock().Now()));
    }
    // Starts the main scene, then loads the collector's scene and starts it.
    void OpenCollector() {
        Frame();
        SceneUtils::GoToScene(SCENE_NAME::CoinsCollector);
        Frames(2);
        ASSERT_EQ(engine().activeSceneName(), "CoinsCollector");
        ASSERT_TRUE(CoinsCollectorUIController::Instance());
    }

    // Adverts: the rewarded advert the advertising helper has asked for.
    sdk::testing::FakeAd& Rewarded() { return *ads->Last(sdk::AdKind::Rewarded); }
    void RewardedLoads() {
        Rewarded().SucceedLoad();
        Frame();
    }

    // A press and a release, one frame each, at the middle of the object's rectangle.
    void Tap(engine::GameObject& obj) {
        const engine::Vec2 at = obj.GetComponent<engine::RectTransform>()->GetScreenRect().center();
        engine().input().Press(at);
        Frame();
        engine().input().Release(at);
        Frame();
    }
    void Tap(const std::string& name) {
        engine::GameObject* obj = Find(name);
        ASSERT_TRUE(obj && obj->activeInHierarchy()) << name << " is not on screen";
        Tap(*obj);
    }

    // The upgrade buttons of the panel, in their order.
    std::vector<CoinsCollectorUpgradeButton*> UpgradeButtons() {
        return engine().FindObjectsOfType<CoinsCollectorUpgradeButton>();
    }
    // Opens the panel and waits for it to arrive.
    void OpenPanel() {
        Tap("UpgradeButtonOpen");
        Seconds(0.6);
    }

    DataHelper& store() { return *Context::dataHelper(); }
    CoinsCollector& collector() { return *CoinsCollector::Instance; }
    engine::GameObject* Find(const std::string& name) { return engine().Find(name); }
    bool Shown(const std::string& name) {
        engine::GameObject* obj = Find(name);
        return obj && obj->activeInHierarchy();
    }
    std::string BarText() { return CoinsBar::Instance()->currentPointsText->text; }
    int PlayCount(const std::string& clip) {
        auto& counts = dynamic_cast<engine::SilentAudioOutput&>(engine().audio()).playCounts();
        auto it = counts.find(clip);
        return it == counts.end() ? 0 : it->second;
    }
    int EventCount(const std::string& name) const {
        int n = 0;
        for (auto& e : analytics->events) n += e.name == name;
        return n;
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> out;
        for (auto& e : analytics->events) out.push_back(e.name);
        return out;
    }

    std::shared_ptr<sdk::testing::FakeAnalyticsProvider> analytics;
    std::shared_ptr<sdk::testing::FakeAdsProvider> ads;
    std::shared_ptr<sdk::testing::FakeReviewProvider> review;
};

}  // namespace collector_screen_test
