// Input scripts and the runner's command line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/CommandLine.h"
#include "app/Runner.h"
#include "app/Script.h"
#include "platform/backend/headless/HeadlessFrontEnd.h"
#include "tests/support/TempDir.h"

using app::ParseScript;

TEST(ScriptTest, ParsesEveryCommand) {
    auto s = ParseScript(
        "# comment\nwait 1.5\nframes 3\ntap 10 20\ntap-object PlayerEgg\nkey F12\npause\nresume\n"
        "clock +3600\nshot a.png  # trailing comment\nad-close\nad-finish\nquit\n");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.commands.size(), 12u);
    EXPECT_EQ(s.commands[0].number, 1.5);
    EXPECT_EQ(s.commands[0].line, 2);
    EXPECT_EQ(s.commands[2].y, 20);
    EXPECT_EQ(s.commands[3].text, "PlayerEgg");
    EXPECT_EQ(s.commands[7].number, 3600);
    EXPECT_EQ(s.commands[8].text, "a.png");
}

TEST(ScriptTest, AMalformedLineNamesItsNumberAndText) {
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"wait 1\nbogus 3\n", "line 2: unknown command 'bogus': bogus 3"},
        {"wait\n", "line 1: wait takes 1 argument(s): wait"},
        {"wait -1\n", "line 1: wait needs a number of 0 or more: wait -1"},
        {"frames 1.5\n", "line 1: frames needs a whole number: frames 1.5"},
        {"tap 1\n", "line 1: tap takes 2 argument(s): tap 1"},
        {"tap a b\n", "line 1: tap takes two numbers: X Y: tap a b"},
        {"\n\nclock 5\n", "line 3: clock takes +SECONDS or -SECONDS: clock 5"},
        {"shot a.jpg\n", "line 1: shot needs a file name ending in .png: shot a.jpg"},
        {"quit now\n", "line 1: quit takes 0 argument(s): quit now"},
        {"wait nan\n", "line 1: not a number: nan: wait nan"},
    };
    for (const Case& c : cases) {
        auto s = ParseScript(c.script);
        EXPECT_EQ(s.error, c.error) << c.script;
        EXPECT_TRUE(s.commands.empty());
    }
}

TEST(CommandLineTest, OptionsAndErrors) {
    auto ok = app::ParseCommandLine({"--headless", "--script", "s.txt", "--data-dir", "d", "--now",
                                     "2026-12-22T23:35:10Z", "--seed", "7", "--lang", "ru"});
    ASSERT_EQ(ok.error, "");
    EXPECT_TRUE(ok.options.headless);
    EXPECT_EQ(*ok.options.now, 1797982510.0);
    EXPECT_EQ(*ok.options.seed, 7u);
    EXPECT_EQ(ok.options.lang, "ru");
    for (auto args : std::vector<std::vector<std::string>>{
             {"--bogus"}, {"--script"}, {"--lang", "de"}, {"--seed", "x"}, {"--now", "soon"}})
        EXPECT_NE(app::ParseCommandLine(args).error, "") << args[0];
}

namespace {

int RunScript(const std::string& dir, const std::string& text) {
    std::string path = dir + "/script.txt";
    std::ofstream(path) << text;
    app::Options o;
    o.headless = true;
    o.scriptPath = path;
    o.dataDir = dir;
    o.seed = 1;
    o.now = 1797982510.0;
    app::Runner runner(o);
    std::string error;
    if (!runner.Prepare(&error)) return 2;
    engine::HeadlessFrontEnd fe;
    return runner.Run(fe);
}

}  // namespace

TEST(RunnerTest, AScriptRunsInGameTimeAndQuits) {
    TempDir data("runner");
    const std::string& dir = data.path();
    std::string path = dir + "/script.txt";
    std::ofstream(path) << "wait 1\nframes 2\nclock +60\nquit\nwait 100\n";
    app::Options o;
    o.headless = true;
    o.scriptPath = path;
    o.dataDir = dir;
    o.now = 1797982510.0;
    app::Runner runner(o);
    std::string error;
    ASSERT_TRUE(runner.Prepare(&error)) << error;
    engine::HeadlessFrontEnd fe;
    EXPECT_EQ(runner.Run(fe), 0);
    EXPECT_EQ(runner.engine().time().frameCount, 62);
    EXPECT_TRUE(runner.engine().application().quitRequested);
    EXPECT_NEAR(runner.engine().clock().UtcNowSeconds(), 1797982510.0 + 62.0 / 60.0 + 60, 1e-3);
}

TEST(RunnerTest, ACommandThatCannotBeCarriedOutFailsTheRun) {
    TempDir data("runner-fail");
    const std::string& dir = data.path();
    EXPECT_EQ(RunScript(dir, "tap-object NoSuchThing\n"), 1);
    EXPECT_EQ(RunScript(dir, "wait 0.1\nunknown\n"), 2);
    EXPECT_EQ(RunScript(dir, "frames 1\n"), 0);
}
