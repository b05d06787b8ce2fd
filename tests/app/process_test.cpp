// The built program in a child process: stop signals end the run with its save, bad arguments and scripts
// are one line and exit 2, and the program finds its assets wherever it is put.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "persistence/CONS.h"
#include "tests/app/AppTestSupport.h"

using apptest::ChildRun;
using apptest::RunChild;

namespace {

namespace fs = std::filesystem;

// The tests start the program with RunChild and judge it from outside, by its exit code, the lines
// it prints and the files it leaves in a temporary directory. The signal test also acts while the
// child runs, through a callback that gets each printed line. The assets tests copy the program to
// new places and hide the source tree's assets from it where the system allows, since otherwise
// the program could find those and hide a failed search.
const std::string kProgram = DRAGONEGG_PROGRAM;
// These SDL drivers need no display and no sound device, so the window cases can run on a bare
// machine. Tests that need other values change a copy.
const std::map<std::string, std::string> kHeadlessDrivers = {
    {"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}, {"DRAGONEGG_ASSETS", ""}};

std::string TapScript(int taps, const std::string& after) {
    std::string s;
    for (int i = 0; i < taps; ++i) s += "tap-object PlayerEgg\n";
    return s + after;
}

}  // namespace

// The exit code follows the shell's convention of 128 plus the signal's number: SIGTERM is 15, so
// 143 is expected, and SIGINT is 2, so 130. A process that the signal itself killed would not
// count as exited, which is why that is asserted first.
TEST(StopSignalTest, ASignalEndsTheRunAtTheEndOfAFrameWithTheQuitSave) {
    struct Case {
        int signal;
        const char* name;
        bool window;
    } cases[] = {
        {SIGTERM, "SIGTERM", false},
        {SIGINT, "SIGINT", false},
        {SIGHUP, "SIGHUP", false},
#if DRAGONEGG_HAVE_SDL
        {SIGTERM, "SIGTERM", true},
        {SIGINT, "SIGINT", true},
        {SIGHUP, "SIGHUP", true}
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.window ? " to the window" : " headless"));
        TempDir dir;
        // The first start's daily diamond popup closed first (while it is up the egg takes no taps, and a
        // slow window reaches it within a few taps), then fewer taps than crack the gold egg, then far more
        // game time than the test waits for.
        apptest::WriteText(dir.File("long.txt"),
                           "wait 2.5\ntap-object ButtonGotIt\nwait 1\n" + TapScript(790, "wait 100000\n"));
        std::vector<std::string> args = {kProgram,         "--script", dir.File("long.txt"), "--data-dir",
                                         dir.File("data"), "--now",    "1797971584"};
        // Inserted after the first element, because the program's path has to stay at the front.
        if (!c.window) args.insert(args.begin() + 1, "--headless");
        auto env = kHeadlessDrivers;
        // The system's GL drivers that a window loads keep allocations to the end of the process; in a
        // sanitizer build the leak checker would report them, and they are not ours.
        if (c.window) env["ASAN_OPTIONS"] = "detect_leaks=0";
        int taps = 0;
        ChildRun run = RunChild(args, env, [&](pid_t pid, const std::string& line) {
            // The count goes up only on tap lines, and the comparison is with exactly 20, so the
            // signal is sent once however many taps follow.
            if (line.find("Log event MAIN_on_egg_tapped") != std::string::npos && ++taps == 20) ::kill(pid, c.signal);
        });
        ASSERT_TRUE(run.exited()) << "the program was killed by the signal instead of ending its run";
        EXPECT_EQ(run.exitCode(), 128 + c.signal);
        const int stopping = run.find(std::string("stopping on ") + c.name);
        ASSERT_GE(stopping, 0);
        // The search starts at the stopping line, so a save made earlier in the run cannot stand
        // in for the one made on quitting.
        EXPECT_GE(run.find("Saved", stopping), 0);
        auto save = apptest::ReadSave(dir.File("data"));
        ASSERT_TRUE(save);
        EXPECT_GE(run.count("Log event MAIN_on_egg_tapped"), 20);
        // The child may log more taps between the twentieth and its end, so the save is compared
        // with the number logged and not with 20. A quit that lost the latest taps would leave a
        // smaller number in the save.
        EXPECT_EQ(apptest::Saved<int32_t>(*save, CONS::TAPS_COUNT), run.count("Log event MAIN_on_egg_tapped"));
    }
}

TEST(BadInputTest, EachIsRefusedWithExitTwoAndOneLine) {
    TempDir dir;
    // Opening a fifo for reading blocks until someone writes to it, and /dev/zero has no end, so
    // the program has to look at the kind of file before it reads, or these cases would hang.
    ASSERT_EQ(::mkfifo((dir.File("fifo")).c_str(), 0600), 0);
    fs::create_directory(dir.File("folder"));
    // Writes the file and returns its path, so that a case in the table can create its own script
    // in place.
    auto script = [&](const std::string& name, const std::string& text) {
        apptest::WriteText(dir.File(name), text);
        return dir.File(name);
    };
    // The line is a piece of the expected output, not the whole, since some messages go on with a
    // path or a limit. The big script is 2 << 20 newlines, 2 MiB, twice the size allowed.
    struct Case {
        std::vector<std::string> args;
        std::string line;
    } cases[] = {
        {{"--data-dir", ""}, "dragonegg: --data-dir: the name of a directory is empty"},
        {{"--now", "2026-02-30T00:00:00Z"}, "dragonegg: --now: not a time between the years 1 and 9999"},
        {{"--now", "2026-12-22T12:00:00+25:99"}, "dragonegg: --now: not a time between the years 1 and 9999"},
        {{"--now", "10000-01-01T00:00:00Z"}, "dragonegg: --now: not a time between the years 1 and 9999"},
        {{"--now", "999999999999"}, "dragonegg: --now: not a time between the years 1 and 9999"},
        {{"--seed", std::string(100000, '9') + "x"}, "dragonegg: --seed: not a whole number: 9999"},
        {{"--script", "/dev/zero"}, "dragonegg: /dev/zero: the script is not a regular file"},
        {{"--script", dir.File("fifo")}, "the script is not a regular file"},
        {{"--script", dir.File("folder")}, "the script is not a regular file"},
        {{"--script", script("big.txt", std::string(2 << 20, '\n'))}, "the script is larger than 1 MiB"},
        {{"--script", script("key.txt", "key NoSuchKey\n")}, "line 1: no key is called NoSuchKey"},
        {{"--script", script("frames.txt", "frames 1e300\n")}, "line 1: frames needs a number from 0 to"},
        {{"--script", script("wait.txt", "wait 1e300\n")}, "line 1: wait needs seconds from 0 to"},
        {{"--script", script("clock.txt", "clock +1e300\n")}, "line 1: clock moves at most"},
        {{"--script", script("nan.txt", "wait NaN\n")}, "line 1: not a number: NaN"},
        {{"--script", script("neg.txt", "frames -1\n")}, "line 1: frames needs a number from 0 to"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The case's arguments come after the good ones, so the empty --data-dir is a second one
        // following a valid one, and must still be refused.
        std::vector<std::string> args = {kProgram, "--headless", "--data-dir", dir.File("data")};
        args.insert(args.end(), c.args.begin(), c.args.end());
        ChildRun run = RunChild(args, kHeadlessDrivers);
        EXPECT_EQ(run.exitCode(), 2);
        ASSERT_EQ(run.lines.size(), 1u);
        EXPECT_NE(run.lines[0].find(c.line), std::string::npos) << run.lines[0];
        // Keeps a long argument from being echoed whole: the seed case passes 100001 characters.
        EXPECT_LE(run.lines[0].size(), 400u);
    }
}

namespace {

const std::string kSourceAssets = DRAGONEGG_ASSETS_DIR;

void CopyProgram(const std::string& to) {
    fs::create_directories(fs::path(to).parent_path());
    fs::copy_file(kProgram, to);
}

// The short script, with the source tree's assets hidden from the program when the system allows it.
ChildRun PlayAShortScript(const TempDir& dir, const std::string& program,
                          const std::map<std::string, std::string>& env) {
    apptest::WriteText(dir.File("short.txt"), "tap-object PlayerEgg\ndump-scene " + (dir.File("scene.jsonl")) + "\n");
    // Both layouts are played in the same directory, so a dump left by the first would satisfy the
    // check on the second. Removing a file that is not there is no error.
    fs::remove(dir.File("scene.jsonl"));
    std::vector<std::string> args = {program,      "--headless",    "--script", dir.File("short.txt"),
                                     "--data-dir", dir.File("data")};
    ChildRun hidden = RunChild(args, env, nullptr, kSourceAssets);
    // Where hiding is impossible the script is played again with the source assets in view.
    // Callers then still learn which folder was used from the "game assets:" line.
    return hidden.exitCode() == apptest::kCannotHide ? RunChild(args, env) : hidden;
}

// /bin/true exits 0 whenever it gets to run, so any other code means that the assets could not be
// hidden.
bool CanHideTheSourceAssets() { return RunChild({"/bin/true"}, {}, nullptr, kSourceAssets).exitCode() == 0; }

}  // namespace

TEST(AssetsTest, TheProgramPlaysWithTheAssetsBesideItOrInstalled) {
    TempDir dir;
    struct Case {
        const char* name;
        std::string program, assets;
    } cases[] = {
        {"beside the program", dir.File("game/dragonegg"), dir.File("game/assets")},
        {"installed", dir.File("usr/bin/dragonegg"), dir.File("usr/share/dragonegg/assets")},
    };
    // Each layout has its own tree, so the second program cannot find the first one's assets
    // beside it. The data directory is shared, and the second run continues the first one's save.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CopyProgram(c.program);
        fs::create_directories(fs::path(c.assets).parent_path());
        fs::copy(kSourceAssets, c.assets, fs::copy_options::recursive);
        ChildRun run = PlayAShortScript(dir, c.program, kHeadlessDrivers);
        EXPECT_EQ(run.exitCode(), 0);
        EXPECT_GE(run.find("game assets: " + c.assets), 0);
        EXPECT_EQ(run.count("could not be read"), 0);
        EXPECT_NE(apptest::ReadText(dir.File("scene.jsonl")).find("\"name\":\"PlayerEgg\""), std::string::npos);
    }
}

TEST(AssetsTest, WithoutAssetsTheProgramNamesEveryPlaceItLooked) {
    // Hiding is a must here, with no fallback: the source folder is the last place searched, and
    // if it were visible the program would start normally.
    if (!CanHideTheSourceAssets()) GTEST_SKIP() << "this system gives a test no mount namespace";
    TempDir dir;
    CopyProgram(dir.File("bare/bin/dragonegg"));
    ChildRun run = PlayAShortScript(dir, dir.File("bare/bin/dragonegg"), kHeadlessDrivers);
    EXPECT_EQ(run.exitCode(), 1);
    ASSERT_EQ(run.lines.size(), 1u);
    // The places are named in the order of the search: beside the program, then
    // share/dragonegg/assets next to its bin folder, then the source tree.
    EXPECT_EQ(run.lines[0], "dragonegg: the game's assets (eggs.json) were not found; looked in " +
                                (dir.File("bare/bin/assets")) + ", " + (dir.File("bare/share/dragonegg/assets")) +
                                ", " + kSourceAssets + " (set DRAGONEGG_ASSETS to the assets folder)");

    // DRAGONEGG_ASSETS wins over every other place, and is then the only one.
    fs::copy(kSourceAssets, dir.File("elsewhere"), fs::copy_options::recursive);
    auto env = kHeadlessDrivers;
    env["DRAGONEGG_ASSETS"] = dir.File("elsewhere");
    EXPECT_EQ(PlayAShortScript(dir, dir.File("bare/bin/dragonegg"), env).exitCode(), 0);
    env["DRAGONEGG_ASSETS"] = dir.File("nowhere");
    // A folder that is set but absent ends the run instead of sending the program on to its usual
    // places.
    run = PlayAShortScript(dir, kProgram, env);
    EXPECT_EQ(run.exitCode(), 1);
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_EQ(run.lines[0],
              "dragonegg: the game's assets (eggs.json) are not in DRAGONEGG_ASSETS=" + (dir.File("nowhere")));
}
