// Every text of the coins collector's screen, of its upgrade panel, of the main screen's collector button and
// of the settings panel fits the box it is laid out in, in English and in Russian, measured with the game's
// own font as the window and the screenshots draw it.
#if DRAGONEGG_HAVE_SDL
#include <gtest/gtest.h>

#include <limits>

#include <memory>
#include <string>

#include "context/Context.h"
#include "context/SceneUtils.h"
#include "localization/Lang.h"
#include "persistence/CONS.h"
#include "persistence/DataHelper.h"
#include "platform/backend/sdl/TextLayout.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LocateOnScreen.h"
#include "platform/engine/StaticReset.h"
#include "platform/engine/render/FrameBuilder.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/Services.h"
#include "platform/sdk/testing/FakeAds.h"
#include "platform/sdk/testing/FakeAnalytics.h"
#include "scenes/Scenes.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFit.h"
#include "ui/SaveTransfer.h"
#include "ui/SettingsView.h"

namespace {

// Launch starts an engine in the language given as the test's parameter, loads the main scene and
// puts the widest values into the store. The tests then move from screen to screen with Tap and
// Frames, and after each change they compare Overflowing with an empty list, so a failure prints
// the texts that do not fit. Launch has to come first, because Tap, Frames and Overflowing
// dereference engine_. The fonts do not depend on the engine, so a test can check for the font and
// skip before anything is started.
class CollectorCaptions : public ::testing::TestWithParam<int> {
protected:
    CollectorCaptions() { engine::ResetAllStatics(); }
    // Members are destroyed after this body ends, so the engine is released by hand first.
    // Otherwise the statics would be reset while the engine was still alive.
    ~CollectorCaptions() override {
        engine_.reset();
        engine::ResetAllStatics();
    }

    // The fakes, the data path, the language and the fixed clock are all in place before the scene
    // loads, so the scene's start never meets the real services, another save or the wall clock.
    void Launch() {
        sdk::Services::SetAnalytics(std::make_shared<sdk::testing::FakeAnalyticsProvider>());
        sdk::Services::SetAds(ads_);
        engine_ = std::make_unique<engine::Engine>();
        engine_->application().persistentDataPath = data_.path();
        engine_->application().systemLanguage = GetParam();
        engine_->SetClock(std::make_unique<engine::SimulatedClock>(1797971584.0));
        scenes::RegisterScenes(*engine_);
        engine_->LoadSceneNow(scenes::kMainScene);
        DataHelper& store = *Context::dataHelper();
        // The values go in after the scene has loaded, and the frame stepped at the end of Launch
        // runs the scene once with them before a test measures it.
        store.SetBool(CONS::IS_COINS_COLLECTOR_ENABLED, true);
        // The widest numbers a save can hold: every count at the integer maximum, shown in short form.
        constexpr int kMax = std::numeric_limits<int>::max();
        store.SetInt(CONS::CURRENT_COINS_COLLECTOR, kMax);
        store.SetInt(CONS::MAX_COINS_CAPACITY, kMax);
        store.SetInt(CONS::COINS_PER_MINUTE, kMax);
        store.SetInt(CONS::COINS_COUNT, kMax);
        store.SetInt(CONS::DIAMONDS_COUNT, kMax);
        Frames(1);
    }
    // Each step is a sixtieth of a second of game time, whatever the real time taken: 40 frames
    // are about 0.67 s.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Step(1.0f / 60);
    }
    // The place is looked up once and used for both halves of the tap, which fall in separate
    // frames so that the engine steps once with the press and once with the release. A failed
    // ASSERT leaves this method but not the test that called it, so later steps still run after a
    // missing object.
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

    // Shared with the services, so that the test can finish an ad load that the game has asked
    // for.
    std::shared_ptr<sdk::testing::FakeAdsProvider> ads_ = std::make_shared<sdk::testing::FakeAdsProvider>();
    std::unique_ptr<engine::Engine> engine_;
    engine::FontCache fonts_;
    // Declared last, so it is the first member destroyed; the destructor has already released the
    // engine by then, and the directory outlives it.
    TempDir data_{"collector-captions"};
};

TEST_P(CollectorCaptions, EveryCaptionFitsItsBox) {
    if (!FontAvailable()) GTEST_SKIP() << "the game's font is not installed: " << fonts_.error();
    Launch();
    EXPECT_EQ(Overflowing(), std::vector<std::string>{}) << "the main screen";
    Tap("CoinsCollectorButton");
    Frames(2);
    // The result of Last is dereferenced unchecked, so the collector's screen must have asked for
    // a rewarded ad within the frames before this.
    ads_->Last(sdk::AdKind::Rewarded)->SucceedLoad();
    Frames(1);
    Tap("TakeButton");  // brings the review button
    EXPECT_EQ(Overflowing(), std::vector<std::string>{}) << "the collector's screen";
    Tap("UpgradeButtonOpen");
    Frames(40);
    EXPECT_EQ(Overflowing(), std::vector<std::string>{}) << "the upgrade panel";
    // The log covers the whole run since Launch, so this one check also speaks for the screens
    // measured earlier. A key without a translation could still fit its box and pass the other
    // checks.
    EXPECT_FALSE(engine_->log().Contains("no translation for key")) << "every caption has its texts";
}

TEST_P(CollectorCaptions, EverySettingsLineFitsThePanel) {
    if (!FontAvailable()) GTEST_SKIP() << "the game's font is not installed: " << fonts_.error();
    Launch();
    Tap("SettingsButton");
    Frames(40);
    SettingsView* view = engine_->FindObjectOfType<SettingsView>();
    ASSERT_TRUE(view && view->saveStatus);
    using save_transfer::Outcome;
    // The messages are written straight into the status line, with no real transfer made, and
    // measured without stepping a frame. The list is kept by hand: an outcome left out of it is
    // not measured.
    for (Outcome o : {Outcome::Copied, Outcome::CopyFailed, Outcome::NoClipboard, Outcome::EmptyClipboard,
                      Outcome::BadCode, Outcome::NotReplaced, Outcome::Imported}) {
        SCOPED_TRACE(save_transfer::MessageKey(o));
        view->saveStatus->text = Lang::Instance->GetTranslation(save_transfer::MessageKey(o));
        EXPECT_EQ(Overflowing(), std::vector<std::string>{});
    }
    Tap("ReducedMotionToggle");
    EXPECT_EQ(Overflowing(), std::vector<std::string>{}) << "a toggle on";
    EXPECT_FALSE(engine_->log().Contains("no translation for key")) << "every caption has its texts";
}

INSTANTIATE_TEST_SUITE_P(Languages, CollectorCaptions,
                         ::testing::Values(int(engine::SystemLanguage::English), int(engine::SystemLanguage::Russian)),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // The name becomes the suffix of the test's name, which must be
                             // unique within the suite. Any value but Russian is called English,
                             // so a third language needs a case of its own here.
                             return info.param == int(engine::SystemLanguage::Russian) ? "Russian" : "English";
                         });

}  // namespace
#endif
