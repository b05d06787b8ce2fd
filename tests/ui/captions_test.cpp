// Every text of the main screen, the shop screen at each of its stops and the tap power panel fits the box it
// is laid out in, in English and in Russian, measured with the game's own font as the window and the
// screenshots draw it. Numbers are taken wide: six-digit coins, a four-digit tap power.
#if DRAGONEGG_HAVE_SDL
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "context/Context.h"
#include "persistence/CONS.h"
#include "persistence/DataHelper.h"
#include "persistence/PlayerStatistics.h"
#include "platform/backend/sdl/TextLayout.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LocateOnScreen.h"
#include "platform/engine/StaticReset.h"
#include "platform/engine/render/FrameBuilder.h"
#include "platform/sdk/Services.h"
#include "platform/sdk/testing/FakeAds.h"
#include "platform/sdk/testing/FakeAnalytics.h"
#include "scenes/Scenes.h"
#include "shop/EggShop.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFit.h"
#include "ui/popups/UIOverlayController.h"

namespace {

class ScreenCaptions : public ::testing::TestWithParam<int> {
protected:
    ScreenCaptions() { engine::ResetAllStatics(); }
    ~ScreenCaptions() override {
        engine_.reset();
        engine::ResetAllStatics();
    }

    void Launch() {
        sdk::Services::SetAnalytics(std::make_shared<sdk::testing::FakeAnalyticsProvider>());
        sdk::Services::SetAds(ads_);
        engine_ = std::make_unique<engine::Engine>();
        engine_->application().persistentDataPath = data_.path();
        engine_->application().systemLanguage = GetParam();
        engine_->SetClock(std::make_unique<engine::SimulatedClock>(1797971584.0));
        scenes::RegisterScenes(*engine_);
        engine_->LoadSceneNow(scenes::kMainScene);
        // The first start's daily diamond popup would stand over the buttons this test presses; the popups'
        // own texts are measured by their own tests.
        if (auto* overlay = engine_->FindObjectOfType<UIOverlayController>()) overlay->setEnabled(false);
        DataHelper& store = *Context::dataHelper();
        store.SetBool(CONS::IS_COINS_COLLECTOR_ENABLED, true);
        store.SetInt(CONS::COINS_COUNT, 888888);
        store.SetInt(CONS::TAP_POWER, 8888);
        // Today's diamond already given: its popup would stand over the screens and take their presses.
        store.SetString(CONS::LAST_DIAMONDS_REWARDED_TIME, "12/22/2026 20:33:04");
        // The selected egg reads "Selected", another bought one "Select", the rest show their prices.
        for (const char* egg : {"GOLD", "RED", "CHRISTMAS"}) store.SetBool(std::string(CONS::EGG_BOUGHT_) + egg, true);
        for (const char* bought : {"TAP_POWER_1", "TAP_POWER_3"}) store.SetInt(bought, 1);
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Step(1.0f / 60);
    }
    void Tap(const char* name) {
        std::optional<engine::Vec2> at = engine::LocateOnScreen(*engine_, name);
        ASSERT_TRUE(at) << name;
        engine_->input().Press(*at);
        Frames(1);
        engine_->input().Release(*at);
        Frames(1);
    }
    // Every text drawn now that runs out of its box, by its text.
    std::vector<std::string> Overflowing() { return textfit::Overflowing(*engine_, fonts_); }
    bool FontAvailable() { return fonts_.Get({24, false, false}) != nullptr; }

    std::shared_ptr<sdk::testing::FakeAdsProvider> ads_ = std::make_shared<sdk::testing::FakeAdsProvider>();
    std::unique_ptr<engine::Engine> engine_;
    engine::FontCache fonts_;
    TempDir data_{"screen-captions"};
};

TEST_P(ScreenCaptions, EveryCaptionFitsItsBox) {
    if (!FontAvailable()) GTEST_SKIP() << "the game's font is not installed: " << fonts_.error();
    Launch();
    EXPECT_EQ(Overflowing(), std::vector<std::string>{}) << "the main screen";

    ads_->Last(sdk::AdKind::Rewarded)->SucceedLoad();
    Frames(60);  // the bought purchases' captions come a second after the start
    Tap("OpenPowerUpsButton");
    Frames(40);
    EXPECT_EQ(Overflowing(), std::vector<std::string>{}) << "the tap power panel";
    Tap("PowerUpCloseButton");
    Frames(40);

    Tap("EggShopButton");
    Frames(6 * 60);
    ASSERT_TRUE(EggShop::Instance);
    for (int stop = 0; stop < 6; ++stop) {
        SCOPED_TRACE(testing::Message() << "shop stop " << stop);
        ASSERT_EQ(EggShop::Instance->_currentItemIndex, stop);
        EXPECT_EQ(Overflowing(), std::vector<std::string>{});
        if (stop < 5) Tap("ShopItemNextButton");
        Frames(60);
    }
    EXPECT_FALSE(engine_->log().Contains("no translation for key")) << "every caption has its texts";
}

TEST_P(ScreenCaptions, TheStatisticsPanelFitsTheLargestFigures) {
    if (!FontAvailable()) GTEST_SKIP() << "the game's font is not installed: " << fonts_.error();
    Launch();
    Statistics& s = PlayerStatistics::Edit();
    s.taps = s.coinsEarned = s.eggsCracked = s.totalFed = s.diamondsEarned = INT64_MAX;
    s.secondsPlayed = 3.3e22;  // the largest count of hours
    Tap("StatisticsButton");
    Frames(40);
    EXPECT_EQ(Overflowing(), std::vector<std::string>{});
    s.secondsPlayed = 9999 * 3600.0 + 59 * 60;  // the longest time with minutes
    Frames(1);
    EXPECT_EQ(Overflowing(), std::vector<std::string>{});
    EXPECT_FALSE(engine_->log().Contains("no translation for key"));
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenCaptions,
                         ::testing::Values(int(engine::SystemLanguage::English), int(engine::SystemLanguage::Russian)),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == int(engine::SystemLanguage::Russian) ? "Russian" : "English";
                         });

}  // namespace
#endif
