// The welcome-back popup's text fits its box in English and in Russian, measured with the game's own font as
// the window and the screenshots draw it, at its longest: every dragon hatched and starving, the collector at
// the integer maximum and over a year away; and when it tells of the clock set back.
#if DRAGONEGG_HAVE_SDL
#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "persistence/CONS.h"
#include "persistence/ClockGuard.h"
#include "platform/backend/sdl/TextLayout.h"
#include "platform/engine/render/FrameBuilder.h"
#include "platform/engine/ui/Text.h"
#include "tests/support/TextFit.h"
#include "tests/ui/UiScene.h"

namespace ui_test {
namespace {

constexpr const char* kBody = "Popup_BodyWelcomeBack(Clone)";
constexpr int kMax = std::numeric_limits<int>::max();

class WelcomeBackFit : public UiScene, public ::testing::WithParamInterface<int> {
protected:
    // Texts drawn now that run out of their boxes.
    std::vector<std::string> Overflowing() { return textfit::Overflowing(engine(), fonts_); }
    void Start() {
        engine().application().systemLanguage = GetParam();
        Frame();
    }
    void CloseDailyPopupAndWaitForTheWelcome() {
        Wait(1.1);
        Tap("ButtonGotIt");
        Wait(3);
        ASSERT_TRUE(Shown(kBody));
    }

    engine::FontCache fonts_;
};

TEST_P(WelcomeBackFit, TheLongestReportsFit) {
    if (!fonts_.Get({24, false, false})) GTEST_SKIP() << "the game's font is not installed: " << fonts_.error();
    // The start's tick fills the collector at once at the fastest rate, so that it was full before the absence;
    // at a slower one it fills part way through.
    for (int perMinute : {kMax, 99999999}) {
        SCOPED_TRACE(perMinute);
        FreshInstall();
        // A save from before the clock guard: only the stamp tells how long the game was closed.
        store().SetFloat(CONS::PAUSE_QUIT_TIME, float(kUtcNow - 400.0 * 86400 - 23 * 3600));
        store().SetBool(CONS::IS_COINS_COLLECTOR_ENABLED, true);
        store().SetInt(CONS::CURRENT_COINS_COLLECTOR, 0);
        store().SetInt(CONS::MAX_COINS_CAPACITY, kMax);
        store().SetInt(CONS::COINS_PER_MINUTE, perMinute);
        for (const char* egg : {"GOLD", "BLACK", "RED", "GREEN", "BONUS", "CHRISTMAS"}) {
            store().SetInt(std::string(CONS::CURRENT_EGG_HEALTH_) + egg, 0);
            store().SetInt(std::string(CONS::CURRENT_FEED_) + egg, kMax);
        }
        Start();
        CloseDailyPopupAndWaitForTheWelcome();
        EXPECT_EQ(Overflowing(), std::vector<std::string>{});
        EXPECT_FALSE(engine().log().Contains("no translation for key"));
    }
}

TEST_P(WelcomeBackFit, TheClockSetBackFits) {
    if (!fonts_.Get({24, false, false})) GTEST_SKIP() << "the game's font is not installed: " << fonts_.error();
    std::ofstream(dir_->File(ClockGuard::kFileName)) << "{\"latestTimeSeen\": " << int64_t(kUtcNow + 86400) << "}";
    Launch();
    store().SetFloat(CONS::PAUSE_QUIT_TIME, float(kUtcNow - 3600));
    Start();
    Wait(2);
    ASSERT_TRUE(Shown(kBody)) << "no daily diamond with the clock set back: the welcome back comes first";
    EXPECT_EQ(Overflowing(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Languages, WelcomeBackFit,
                         ::testing::Values(int(engine::SystemLanguage::English), int(engine::SystemLanguage::Russian)),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == int(engine::SystemLanguage::Russian) ? "Russian" : "English";
                         });

}  // namespace
}  // namespace ui_test
#endif
