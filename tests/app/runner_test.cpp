// The runner over the real game, headless: game time, the first frame's start steps before any save, the
// quit save however the run ends, script keys, the scene dump and the headless time zone.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/FrontEnds.h"
#include "app/Runner.h"
#include "app/SceneDump.h"
#include "app/Signals.h"
#include "persistence/CONS.h"
#include "platform/backend/headless/HeadlessFrontEnd.h"
#include "platform/engine/render/FrameBuilder.h"
#include "tests/app/AppTestSupport.h"

using apptest::kUtcNow;

namespace {

// The headless front end, with a say in each pump: false from `onPump` is the window closing.
class TestFrontEnd : public engine::HeadlessFrontEnd {
public:
    // The pump number starts at 1 and goes up only while a hook is set. With no hook, the base
    // class alone decides whether the window is open.
    std::function<bool(engine::Engine&, int pump)> onPump;
    bool PumpEvents(engine::Engine& e) override {
        // The base pump runs first, so its work is done even on the pump where the hook closes the
        // window. The hook is asked before `open` is looked at, so it also runs when the base
        // reports closed, but it cannot reopen what the base closed.
        const bool open = HeadlessFrontEnd::PumpEvents(e);
        return onPump ? onPump(e, ++pumps_) && open : open;
    }

private:
    int pumps_ = 0;
};

// The script goes to a file because the options take a path. The data has a subfolder of its own,
// so a test can seed or delete it apart from the script, and a later run given the same `dir`
// works on the same data. The constant seed and start time make runs start alike.
app::Options HeadlessOptions(const TempDir& dir, const std::string& script) {
    apptest::WriteText(dir.File("script.txt"), script);
    app::Options o;
    o.headless = true;
    o.scriptPath = dir.File("script.txt");
    o.dataDir = dir.File("data");
    o.seed = 1;
    o.now = kUtcNow;
    return o;
}

// Returns 2 when Prepare refuses, dropping its message, and otherwise the code from Run. The
// runner is gone once this returns, so callers judge a run by the files in `dir` and by the state
// of the front end they passed in.
int RunScript(const TempDir& dir, const std::string& script, engine::FrontEnd* fe = nullptr) {
    apptest::FreshProcess fresh;
    app::Runner runner(HeadlessOptions(dir, script));
    std::string error;
    if (!runner.Prepare(&error)) return 2;
    engine::HeadlessFrontEnd plain;
    return runner.Run(fe ? *fe : plain);
}

// A path that occurs twice keeps its last object. A line that is not JSON, or has no path, throws
// and so fails the test.
std::map<std::string, nlohmann::json> ByPath(const std::string& dump) {
    std::istringstream lines(dump);
    std::map<std::string, nlohmann::json> byPath;
    for (std::string line; std::getline(lines, line);) {
        nlohmann::json j = nlohmann::json::parse(line);
        byPath[j["path"].get<std::string>()] = j;
    }
    return byPath;
}

// Each copy ends in a newline, so a further command can be appended directly.
std::string Repeat(const std::string& line, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += line + "\n";
    return out;
}

}  // namespace

// "wait 1" takes 60 frames at 60 a second and "frames 2" takes two more, hence 62. "clock +60"
// moves the clock without playing frames, so UTC ends 62/60 + 60, about 61.03 seconds, after the
// start. The last wait would add 6000 frames if quit did not end the script.
TEST(RunnerTest, AScriptRunsInGameTimeAndQuits) {
    TempDir dir;
    apptest::FreshProcess fresh;
    app::Runner runner(HeadlessOptions(dir, "wait 1\nframes 2\nclock +60\nquit\nwait 100\n"));
    std::string error;
    ASSERT_TRUE(runner.Prepare(&error)) << error;
    engine::HeadlessFrontEnd fe;
    EXPECT_EQ(runner.Run(fe), 0);
    EXPECT_EQ(runner.engine().time().frameCount, 62);
    EXPECT_TRUE(runner.engine().application().quitRequested);
    EXPECT_NEAR(runner.engine().clock().UtcNowSeconds(), kUtcNow + 62.0 / 60.0 + 60, 1e-3);
}

// What a window would show each frame: the texts of the frame's draw list.
class ShowingFrontEnd : public engine::HeadlessFrontEnd {
public:
    std::vector<std::vector<std::string>> shown;
    void Present(engine::Engine& e) override {
        engine::DrawList list = engine::BuildDrawList(e, 540, 960);
        // Added before the texts are collected, so a frame without text still has its entry and
        // the size of `shown` is the number of frames presented.
        shown.emplace_back();
        for (const engine::DrawCommand& c : list.commands)
            if (c.kind == engine::DrawCommand::Kind::Text) shown.back().push_back(c.text.text);
    }
};

TEST(RunnerTest, NoFrameShowsAFreshlyLoadedSceneBeforeItsObjectsStart) {
    TempDir dir;
    ShowingFrontEnd fe;
    // The start-up scene loads the main scene at the end of the first frame.
    EXPECT_EQ(RunScript(dir, "frames 3\n", &fe), 0);
    EXPECT_EQ(fe.shown.size(), 3u);
    for (const auto& texts : fe.shown) {
        // With no texts the loop below would pass without checking anything.
        ASSERT_FALSE(texts.empty());
        // A label that has not started still shows its translation key; the open panels' titles would show.
        for (const std::string& t : texts) EXPECT_EQ(t.find("STATS_"), std::string::npos) << t;
    }
}

// A command that parses but finds no object gives 1. A line that does not parse gives 2, the code
// RunScript returns when Prepare refuses, even though the line before it is good.
TEST(RunnerTest, ACommandThatCannotBeCarriedOutFailsTheRun) {
    TempDir dir;
    EXPECT_EQ(RunScript(dir, "tap-object NoSuchThing\n"), 1);
    EXPECT_EQ(RunScript(dir, "wait 0.1\nunknown\n"), 2);
    EXPECT_EQ(RunScript(dir, "frames 1\n"), 0);
}

// The collector earns 10 coins a minute and the gold dragon is hatched; the game was last saved 64 minutes
// before the run starts.
class AwayForAnHour : public ::testing::Test {
protected:
    // A float holds Unix times between 2004 and 2038 in steps of 128 seconds. 64 minutes is 3840
    // seconds, exactly 30 steps, so storing the quit time as a float does not change the length of
    // the absence.
    static constexpr int kMinutesAway = 64;
    // Also called by hand before each case of the test below, so it builds the whole save anew and
    // leaves nothing from the case before.
    void SetUp() override {
        nrbf::SaveData save;
        save.SetBool(CONS::IS_COINS_COLLECTOR_ENABLED, true);
        save.SetInt(CONS::COINS_PER_MINUTE, 10);
        save.SetInt(CONS::MAX_COINS_CAPACITY, 100000);
        save.SetInt(CONS::CURRENT_COINS_COLLECTOR, 0);
        save.SetInt("CURRENT_EGG_HEALTH_GOLD", 0);
        save.SetInt("CURRENT_FEED_GOLD", 600);
        save.SetFloat(CONS::PAUSE_QUIT_TIME, float(kUtcNow - kMinutesAway * 60));
        apptest::WriteSave(dir.File("data"), save);
    }
    void TearDown() override { app::ClearStopSignal(); }

    // The capacity of 100000 is far above the 10 * 65 = 650 coins expected, so the cap plays no
    // part. The fallbacks of 600 and 0 make a missing key fail its check instead of passing it.
    void ExpectTheTimeAwayWasCounted() {
        auto save = apptest::ReadSave(dir.File("data"));
        ASSERT_TRUE(save);
        // An unlocked collector also ticks once as it starts.
        EXPECT_EQ(apptest::Saved<int32_t>(*save, CONS::CURRENT_COINS_COLLECTOR), 10 * (kMinutesAway + 1));
        EXPECT_LT(apptest::Saved<int32_t>(*save, "CURRENT_FEED_GOLD").value_or(600), 600);
        EXPECT_GE(apptest::Saved<float>(*save, CONS::PAUSE_QUIT_TIME).value_or(0), float(kUtcNow));
    }

    TempDir dir;
};

// The scripts that say "wait 10" would play 600 frames if the close or the signal were ignored. A
// run stopped by SIGTERM, signal 15, returns 128 + 15 = 143, and the others count as normal ends.
TEST_F(AwayForAnHour, AQuitOrPauseBeforeTheFirstFrameSavesOnlyAfterTheStartSteps) {
    struct Case {
        const char* name;
        const char* script;
        bool closeInFirstPoll;
        bool signalFirst;
        int exitCode;
    } cases[] = {
        {"the window closes in the first poll", "wait 10\n", true, false, 0},
        {"quit is the first command", "quit\n", false, false, 0},
        {"pause is the first command", "pause\nresume\nquit\n", false, false, 0},
        {"a stop signal came before the first frame", "wait 10\n", false, true, 128 + SIGTERM},
        {"a script with nothing in it", "", false, false, 0},
    };
    // Must come before the raise below, since the default action of SIGTERM would end the test
    // process itself.
    app::InstallStopSignals();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        TestFrontEnd fe;
        if (c.closeInFirstPoll) fe.onPump = [](engine::Engine&, int) { return false; };
        if (c.signalFirst) std::raise(SIGTERM);
        EXPECT_EQ(RunScript(dir, c.script, &fe), c.exitCode);
        // Without this the signal of one case could still be pending when the next one starts.
        app::ClearStopSignal();
        ExpectTheTimeAwayWasCounted();
    }
}

TEST(RunnerQuitTest, AWindowLostMidRunSavesTheTapsBeforeTheRunEnds) {
    TempDir dir;
    TestFrontEnd fe;
    // Five taps take the first frame and ten more; the window goes on the pump after.
    fe.onPump = [](engine::Engine& e, int) { return e.time().frameCount < 11; };
    // The long wait keeps the script from ending by itself, so the lost window is what ends the
    // run, and that counts as a normal end with code 0.
    EXPECT_EQ(RunScript(dir, Repeat("tap-object PlayerEgg", 5) + "wait 100\n", &fe), 0);
    auto save = apptest::ReadSave(dir.File("data"));
    ASSERT_TRUE(save);
    EXPECT_EQ(apptest::Saved<int32_t>(*save, CONS::TAPS_COUNT), 5);
}

// The game runs in a forked child, and the parent then reads the save the child left on disk. The
// "threadsafe" style would start the test again from the top in the child, with a directory of its
// own.
TEST(RunnerQuitTest, AnExitMadeUnderneathTheGameSavesFirst) {
    GTEST_FLAG_SET(death_test_style, "fast");  // the child must use this test's data directory
    TempDir dir;
    // A library that ends the process from inside the event poll, as Xlib does when the display goes away.
    auto exitAfterTenTaps = [&] {
        TestFrontEnd fe;
        fe.onPump = [](engine::Engine& e, int) {
            // Five taps take 11 frames in the test above, so at that pace ten take 21 and are done
            // by frame 30. std::exit does not unwind the stack, so no destructor of the runner or
            // front end can do the saving.
            if (e.time().frameCount == 30) std::exit(3);
            return true;
        };
        RunScript(dir, Repeat("tap-object PlayerEgg", 10) + "wait 100\n", &fe);
        // Reached only if the run ends without the hook's exit. The code 0 then fails the check
        // for 3.
        std::exit(0);
    };
    EXPECT_EXIT(exitAfterTenTaps(), ::testing::ExitedWithCode(3), "being ended underneath the game");
    auto save = apptest::ReadSave(dir.File("data"));
    ASSERT_TRUE(save);
    EXPECT_EQ(apptest::Saved<int32_t>(*save, CONS::TAPS_COUNT), 10);
}

TEST(RunnerKeyTest, TheScreenshotKeyInAScriptTakesTheScreenshotHeadless) {
    TempDir dir;
    struct Case {
        const char* script;
        bool shot;
    } cases[] = {{"key F11\n", false}, {"frames 2\nkey F12\n", true}, {"key F12\n", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // The cases share one directory, so a picture left by an earlier case would be taken for
        // this one's.
        std::filesystem::remove_all(dir.File("data"));
        app::Options o = HeadlessOptions(dir, c.script);
        apptest::FreshProcess fresh;
        app::Runner runner(o);
        std::string error;
        ASSERT_TRUE(runner.Prepare(&error)) << error;
        auto fe = app::MakeFrontEnd(o, &error);
        ASSERT_TRUE(fe) << error;
        EXPECT_EQ(runner.Run(*fe), 0);
        const std::string png = apptest::ReadText(dir.File("data/screenshot.png"));
        // rfind with position 0 asks whether the text starts with the PNG signature.
        EXPECT_EQ(png.rfind("\x89PNG", 0) == 0, c.shot);
        EXPECT_EQ(runner.engine().log().Contains("screenshot written to " + (dir.File("data/screenshot.png"))), c.shot);
    }
}

TEST(RunnerDumpTest, TheDumpListsTheEggOnScreenAndTheCoinCounterText) {
    TempDir dir;
    apptest::FreshProcess fresh;
    app::Runner runner(
        HeadlessOptions(dir, Repeat("tap-object PlayerEgg", 3) + "dump-scene " + (dir.File("scene.jsonl"))));
    std::string error;
    ASSERT_TRUE(runner.Prepare(&error)) << error;
    engine::HeadlessFrontEnd fe;
    ASSERT_EQ(runner.Run(fe), 0);

    std::map<std::string, nlohmann::json> byPath = ByPath(apptest::ReadText(dir.File("scene.jsonl")));
    // Checked first because operator[] on a map would insert a null object for a missing path.
    ASSERT_TRUE(byPath.count("DragonEggWrapper/PlayerEgg"));
    const nlohmann::json& egg = byPath["DragonEggWrapper/PlayerEgg"];
    EXPECT_EQ(egg["name"], "PlayerEgg");
    EXPECT_EQ(egg["active"], true);
    EXPECT_NE(std::find(egg["components"].begin(), egg["components"].end(), "TapController"), egg["components"].end());
    // An object in the world has a screen point and no rect, while the canvas text further down
    // has a rect and no screen point.
    EXPECT_TRUE(egg.contains("screen"));
    EXPECT_FALSE(egg.contains("rect"));
    // The point is the one tap-object aims at (the egg bobs, so both are taken at the same moment).
    const nlohmann::json now = ByPath(app::SceneDumpText(runner.engine()))["DragonEggWrapper/PlayerEgg"];
    auto aim = runner.engine().application().locateOnScreen("PlayerEgg");
    ASSERT_TRUE(aim);
    EXPECT_FLOAT_EQ(now["screen"]["x"].get<float>(), aim->x);
    EXPECT_FLOAT_EQ(now["screen"]["y"].get<float>(), aim->y);

    ASSERT_TRUE(byPath.count("MainCanvas/CoinsCounter/CoinsCountText"));
    const nlohmann::json& coins = byPath["MainCanvas/CoinsCounter/CoinsCountText"];
    EXPECT_EQ(coins["text"], "3");
    EXPECT_EQ(coins["scene"], "TheEgg");
    EXPECT_GT(coins["rect"]["width"].get<float>(), 0);
    EXPECT_FALSE(coins.contains("screen"));
    EXPECT_TRUE(byPath.count("Context"));  // the objects that survive scene loads are listed too
}

TEST(RunnerClockTest, AHeadlessRunKeepsLocalTimeInUtcUnlessTzIsSet) {
    const char* saved = std::getenv("TZ");
    // Copied because the pointer from getenv may no longer be valid once the loop changes the
    // variable.
    const std::string before = saved ? saved : "";
    struct Case {
        const char* tz;  // nullptr: unset
        // In a POSIX TZ string the sign counts westward, so "JST-9" lies nine hours east of UTC
        // and gives +32400 seconds.
        int offset;
    } cases[] = {{nullptr, 0}, {"JST-9", 9 * 3600}, {"UTC0", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tz ? c.tz : "(unset)");
        if (c.tz)
            setenv("TZ", c.tz, 1);
        else
            unsetenv("TZ");
        TempDir dir;
        apptest::FreshProcess fresh;
        app::Runner runner(HeadlessOptions(dir, "quit\n"));
        std::string error;
        ASSERT_TRUE(runner.Prepare(&error)) << error;
        EXPECT_EQ(runner.engine().clock().LocalOffsetSeconds(), c.offset);
    }
    if (saved)
        setenv("TZ", before.c_str(), 1);
    else
        unsetenv("TZ");
    // The C library keeps the zone it read last, so it is made to read the restored value for the
    // tests that follow.
    tzset();
}
