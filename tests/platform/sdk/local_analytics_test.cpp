// The desktop's analytics: one JSON line per event, stamped with the engine clock's UTC time, written a
// second after the oldest waiting event at the latest and at once on pause, on quit and when it goes.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/sdk/LocalAnalyticsProvider.h"
#include "tests/support/TempDir.h"

namespace {

using sdk::LocalAnalyticsProvider;

TEST(LocalAnalyticsTest, EventLineHoldsTimeNameAndParametersInOrder) {
    // 2026-12-22T23:35:10.250Z
    EXPECT_EQ(LocalAnalyticsProvider::EventLine(1797982510.25, "POWER_UP_add_power", {{"power", "100"}}),
              R"({"time":"2026-12-22T23:35:10.250Z","event":"POWER_UP_add_power","params":{"power":"100"}})");
    EXPECT_EQ(LocalAnalyticsProvider::EventLine(0, "FEED", {}),
              R"({"time":"1970-01-01T00:00:00.000Z","event":"FEED","params":{}})");
    // "b" is given before "a" and must stay first: parameters keep the order of the call and are
    // not sorted.
    EXPECT_EQ(LocalAnalyticsProvider::EventLine(0, "x\"y", {{"b", "2"}, {"a", "é"}}),
              R"({"time":"1970-01-01T00:00:00.000Z","event":"x\"y","params":{"b":"2","a":"é"}})");
    // 0.9996 seconds rounds to 1000 milliseconds, which must carry into the seconds: 10.9996
    // becomes 11.000, not 10.1000 or 10.999.
    EXPECT_EQ(LocalAnalyticsProvider::EventLine(1797982510.9996, "T", {}),
              R"({"time":"2026-12-22T23:35:11.000Z","event":"T","params":{}})");
}

// What the JSON library writes for the same event: the lines must be those bytes whatever the texts hold.
std::string LibraryLine(const std::string& time, const std::string& name, const sdk::AnalyticsParameters& params) {
    // Starting from an explicit object matters when there are no parameters: a plain default value
    // would be written as null instead of {}.
    nlohmann::ordered_json p = nlohmann::ordered_json::object();
    // A key given twice keeps its first place and takes its last value, so a=1, b=2, a=3 becomes
    // {"a":"3","b":"2"}.
    for (const auto& [key, value] : params) p[key] = value;
    nlohmann::ordered_json line;
    line["time"] = time;
    line["event"] = name;
    line["params"] = std::move(p);
    // An indent of -1 keeps everything on one line, and false leaves UTF-8 text as it is rather
    // than escaping it. The replace handler puts U+FFFD for broken bytes, where the default
    // handler would throw.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

TEST(LocalAnalyticsTest, EveryLineIsWhatTheJsonLibraryWouldWrite) {
    struct Case {
        const char* what;
        std::string name;
        sdk::AnalyticsParameters params;
    };
    // The cases aim at the places where a hand-written JSON writer is likely to differ from the
    // library: escapes, control characters without a short form such as \x01, the delete
    // character, which is left unescaped, and incomplete or impossible UTF-8.
    const std::vector<Case> cases = {
        {"plain", "MAIN_on_egg_tapped", {{"egg_type", "GOLD"}}},
        {"two parameters", "SHOP_buy", {{"item", "egg 3"}, {"price", "1,200"}}},
        {"a key given twice", "E", {{"a", "1"}, {"b", "2"}, {"a", "3"}}},
        {"quote and backslash", "say \"hi\"", {{"path", "C:\\eggs"}}},
        {"control characters", "tab\there", {{"lines", "a\nb\r\x01"}}},
        {"delete", std::string("x\x7fy"), {}},
        {"UTF-8", "Монеты", {{"ключ", "значение ✓"}}},
        {"broken UTF-8", std::string("bad \xff\xfe end"), {{"k", std::string("\xc3")}}},
        {"empty texts", "", {{"", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LocalAnalyticsProvider::EventLine(1797982510.25, c.name, c.params),
                  LibraryLine("2026-12-22T23:35:10.250Z", c.name, c.params));
    }
}

class LocalAnalyticsFile : public testing::Test {
protected:
    // The simulated clock starts at a fixed second and moves only with the engine's steps, so the
    // expected lines can be written out in full.
    LocalAnalyticsFile() { engine.SetClock(std::make_unique<engine::SimulatedClock>(1797982510.0)); }
    std::string Written() const { return dir.Read(LocalAnalyticsProvider::kFileName); }

    TempDir dir;
    engine::Engine engine;
    const std::string feed = "{\"time\":\"2026-12-22T23:35:10.000Z\",\"event\":\"FEED\",\"params\":{}}\n";
    const std::string screen =
        "{\"time\":\"2026-12-22T23:35:10.500Z\",\"event\":\"screen_view\",\"params\":{\"screen_name\":"
        "\"TheEgg\",\"screen_class\":\"SDLActivity\"}}\n";
};

TEST_F(LocalAnalyticsFile, EventsWaitASecondAtMostAndAreAppendedInOrder) {
    // Held by pointer so that the test can destroy the provider part way and look at the file
    // afterwards.
    auto analytics = std::make_unique<LocalAnalyticsProvider>(dir.path());
    analytics->LogEvent("FEED");
    engine.Step(0.5f);
    analytics->LogEvent(analytics->EventScreenView(),
                        {{analytics->ParameterScreenName(), "TheEgg"},
                         {analytics->ParameterScreenClass(), analytics->HostClassName()}});
    // The first event was logged at 10.0 and the time is now 10.75, so nothing is due. The next
    // step reaches 11.0 and writes both events, though the second has waited only half a second.
    engine.Step(0.25f);
    EXPECT_EQ(Written(), "") << "written before a second had passed";
    engine.Step(0.25f);
    EXPECT_EQ(Written(), feed + screen);
    engine.Step(5.0f);
    // Logged at 16.0 after a quiet stretch, this event starts a second of its own. An interval
    // running on from the last write would be long over and would put it in the file too early.
    analytics->LogEvent("FEED");
    engine.Step(0.5f);
    EXPECT_EQ(Written(), feed + screen) << "the second counts from the oldest waiting event";
    // Destroying the provider writes what is still waiting, here after only half a second.
    analytics.reset();
    EXPECT_EQ(Written(), feed + screen + "{\"time\":\"2026-12-22T23:35:16.000Z\",\"event\":\"FEED\",\"params\":{}}\n");
}

TEST_F(LocalAnalyticsFile, PauseAndQuitWriteAtOnceWithTheEventsTheyCause) {
    LocalAnalyticsProvider analytics(dir.path());
    // Logs from inside the pause and quit callbacks. Those events must reach the file too, so the
    // provider has to write after the components have been told, not before.
    struct LogsOnPause : engine::Component {
        LocalAnalyticsProvider* analytics = nullptr;
        void OnApplicationPause(bool paused) override {
            if (paused) analytics->LogEvent("PAUSE");
        }
        void OnApplicationQuit() override { analytics->LogEvent("QUIT"); }
    };
    engine.CreateObject("Logger")->AddComponent<LogsOnPause>()->analytics = &analytics;
    // Moves the clock to 10.010, the time that both lines below carry.
    engine.Step(0.01f);
    analytics.LogEvent("FEED");
    engine.SendApplicationPause(true);
    // Checked with no step in between: the process may get no further frame after a pause.
    EXPECT_EQ(Written(),
              "{\"time\":\"2026-12-22T23:35:10.010Z\",\"event\":\"FEED\",\"params\":{}}\n"
              "{\"time\":\"2026-12-22T23:35:10.010Z\",\"event\":\"PAUSE\",\"params\":{}}\n");
    engine.SendApplicationPause(false);
    engine.SendApplicationQuit();
    EXPECT_NE(Written().find("\"event\":\"QUIT\""), std::string::npos);
}

// The provider belongs to the process and engines come and go (tests, benchmarks); events reach the file
// whichever goes first.
TEST_F(LocalAnalyticsFile, AProviderOutlivingItsEngineStillWritesEverything) {
    LocalAnalyticsProvider analytics(dir.path());
    {
        // This engine ends with "A" still waiting and no time having passed, so the event must
        // survive the engine's end, and the provider must then work with the second engine.
        engine::Engine first;
        first.SetClock(std::make_unique<engine::SimulatedClock>(0.0));
        analytics.LogEvent("A");
    }
    engine::Engine second;
    second.SetClock(std::make_unique<engine::SimulatedClock>(0.0));
    analytics.LogEvent("B");
    // A full second on the new engine makes "B" due, which shows that the timed writing carries on
    // there.
    second.Step(1.0f);
    EXPECT_EQ(Written(),
              "{\"time\":\"1970-01-01T00:00:00.000Z\",\"event\":\"A\",\"params\":{}}\n"
              "{\"time\":\"1970-01-01T00:00:00.000Z\",\"event\":\"B\",\"params\":{}}\n");
}

// A run that ended part way through a line (a full disk) leaves it torn; the next event starts afresh.
TEST(LocalAnalyticsTest, ALineLeftTornByAnEarlierRunDoesNotSwallowTheNextEvent) {
    TempDir dir;
    // The earlier text does not end in a line break. One is added before the first new event, and
    // the second event follows without a blank line, so the repair happens only once.
    dir.Write("analytics.jsonl", "{\"time\":\"2026-12-22T23:35:09.000Z\",\"event\":\"FE");
    engine::Engine engine;
    engine.SetClock(std::make_unique<engine::SimulatedClock>(1797982510.0));
    LocalAnalyticsProvider analytics(dir.path());
    analytics.LogEvent("FEED");
    analytics.LogEvent("FEED");
    analytics.Flush();
    EXPECT_EQ(dir.Read("analytics.jsonl"),
              "{\"time\":\"2026-12-22T23:35:09.000Z\",\"event\":\"FE\n"
              "{\"time\":\"2026-12-22T23:35:10.000Z\",\"event\":\"FEED\",\"params\":{}}\n"
              "{\"time\":\"2026-12-22T23:35:10.000Z\",\"event\":\"FEED\",\"params\":{}}\n");
}

TEST(LocalAnalyticsTest, WithoutADataDirectoryEventsAreDroppedWithOneError) {
    engine::Engine engine;
    LocalAnalyticsProvider analytics("");
    analytics.LogEvent("FEED");
    analytics.LogEvent("FEED");
    // Two seconds is past the waiting time, so any write that was still to be tried would have
    // happened. Two lost events must still give a single error.
    engine.Step(2.0f);
    EXPECT_EQ(engine.log().Count("Analytics events are not kept"), 1u);
}

}  // namespace
