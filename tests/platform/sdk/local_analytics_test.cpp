// The desktop's analytics: one JSON line per event, stamped with the engine clock's UTC time.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/sdk/LocalAnalyticsProvider.h"
#include "tests/support/TempDir.h"

namespace {

TEST(LocalAnalyticsTest, EventLineHoldsTimeNameAndParametersInOrder) {
    // 2026-12-22T23:35:10.250Z
    EXPECT_EQ(sdk::LocalAnalyticsProvider::EventLine(1797982510.25, "POWER_UP_add_power", {{"power", "100"}}),
              R"({"time":"2026-12-22T23:35:10.250Z","event":"POWER_UP_add_power","params":{"power":"100"}})");
    EXPECT_EQ(sdk::LocalAnalyticsProvider::EventLine(0, "FEED", {}),
              R"({"time":"1970-01-01T00:00:00.000Z","event":"FEED","params":{}})");
    EXPECT_EQ(sdk::LocalAnalyticsProvider::EventLine(0, "x\"y", {{"b", "2"}, {"a", "é"}}),
              R"({"time":"1970-01-01T00:00:00.000Z","event":"x\"y","params":{"b":"2","a":"é"}})");
}

TEST(LocalAnalyticsTest, EventsAreAppendedToTheFileInTheDataDirectory) {
    TempDir dir;
    engine::Engine engine;
    engine.SetClock(std::make_unique<engine::SimulatedClock>(1797982510.0));
    sdk::LocalAnalyticsProvider analytics(dir.path());
    analytics.LogEvent("FEED");
    engine.Step(0.5f);
    analytics.LogEvent(analytics.EventScreenView(), {{analytics.ParameterScreenName(), "TheEgg"},
                                                     {analytics.ParameterScreenClass(), analytics.HostClassName()}});
    EXPECT_EQ(dir.Read("analytics.jsonl"),
              "{\"time\":\"2026-12-22T23:35:10.000Z\",\"event\":\"FEED\",\"params\":{}}\n"
              "{\"time\":\"2026-12-22T23:35:10.500Z\",\"event\":\"screen_view\",\"params\":{\"screen_name\":"
              "\"TheEgg\",\"screen_class\":\"SDLActivity\"}}\n");
}

// A run that ended part way through a line (a full disk) leaves it torn; the next event starts afresh.
TEST(LocalAnalyticsTest, ALineLeftTornByAnEarlierRunDoesNotSwallowTheNextEvent) {
    TempDir dir;
    dir.Write("analytics.jsonl", "{\"time\":\"2026-12-22T23:35:09.000Z\",\"event\":\"FE");
    engine::Engine engine;
    engine.SetClock(std::make_unique<engine::SimulatedClock>(1797982510.0));
    sdk::LocalAnalyticsProvider analytics(dir.path());
    analytics.LogEvent("FEED");
    analytics.LogEvent("FEED");
    EXPECT_EQ(dir.Read("analytics.jsonl"),
              "{\"time\":\"2026-12-22T23:35:09.000Z\",\"event\":\"FE\n"
              "{\"time\":\"2026-12-22T23:35:10.000Z\",\"event\":\"FEED\",\"params\":{}}\n"
              "{\"time\":\"2026-12-22T23:35:10.000Z\",\"event\":\"FEED\",\"params\":{}}\n");
}

TEST(LocalAnalyticsTest, WithoutADataDirectoryEventsAreDroppedWithOneError) {
    engine::Engine engine;
    sdk::LocalAnalyticsProvider analytics("");
    analytics.LogEvent("FEED");
    analytics.LogEvent("FEED");
    EXPECT_EQ(engine.log().Count("Analytics events are not kept"), 1u);
}

}  // namespace
