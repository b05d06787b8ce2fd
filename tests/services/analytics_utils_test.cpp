// The game's analytics calls: what reaches the SDK and what the log says.
#include "ServicesTestSupport.h"
#include "services/AnalyticsUtils.h"

namespace {

using sdk::testing::RecordedEvent;

class AnalyticsUtilsTest : public ServicesTest {
protected:
    // Counts log lines of whatever kind. The tests rely on nothing else logging during a call, so
    // that lines()[0] belongs to the first call made.
    size_t InfoLines() { return engine.log().lines().size(); }
};

TEST_F(AnalyticsUtilsTest, EventWithoutParametersIsSentAndNotLogged) {
    AnalyticsUtils::LogEvent("FEED");
    EXPECT_EQ(analytics->events, (std::vector<RecordedEvent>{{"FEED", {}}}));
    // Only events that carry a parameter leave a line in the log; this one goes to the SDK
    // silently.
    EXPECT_EQ(InfoLines(), 0u);
}

TEST_F(AnalyticsUtilsTest, EventWithAParameterIsLoggedThenSentAsText) {
    // The number reaches the SDK as the text "100", in the same form as the string parameter of
    // the next call.
    AnalyticsUtils::LogEvent("POWER_UP_add_power", "power", 100);
    AnalyticsUtils::LogEvent("MAIN_on_egg_tapped", "egg_type", "GOLD");
    EXPECT_EQ(analytics->events, (std::vector<RecordedEvent>{{"POWER_UP_add_power", {{"power", "100"}}},
                                                             {"MAIN_on_egg_tapped", {{"egg_type", "GOLD"}}}}));
    ASSERT_EQ(InfoLines(), 2u);
    EXPECT_EQ(engine.log().lines()[0].text, "Log event POWER_UP_add_power: power = 100");
    EXPECT_EQ(engine.log().lines()[1].text, "Log event MAIN_on_egg_tapped: egg_type = GOLD");
}

TEST_F(AnalyticsUtilsTest, ScreenViewUsesTheSdksOwnNamesAndTheHostClass) {
    // The event and parameter names come from the provider, so the double's fake_ names prove that
    // none is hard-coded in the game.
    AnalyticsUtils::LogTime("TheEgg");
    EXPECT_EQ(analytics->events,
              (std::vector<RecordedEvent>{
                  {"fake_screen_view", {{"fake_screen_name", "TheEgg"}, {"fake_screen_class", "FakeHostActivity"}}}}));
    ASSERT_EQ(InfoLines(), 1u);
    EXPECT_EQ(engine.log().lines()[0].text,
              "Log time fake_screen_view: fake_screen_name = TheEgg, fake_screen_classFakeHostActivity");
}

TEST_F(AnalyticsUtilsTest, SceneSessionReportsTheSceneGoneToAndItsNumberBeforeAnyChange) {
    AnalyticsUtils::LogSceneSession();
    engine.RegisterScene("CoinsCollector", [](engine::Engine&) {});
    // The move itself sends the second event, at once and without a frame. Before it no scene has
    // been chosen, so the first event carries "0" instead of a name.
    SceneUtils::GoToScene(SCENE_NAME::CoinsCollector);
    ASSERT_EQ(analytics->events.size(), 2u);
    EXPECT_EQ(analytics->events[0].parameters[0].second, "0");
    EXPECT_EQ(analytics->events[1].parameters[0].second, "CoinsCollector");
}

}  // namespace
