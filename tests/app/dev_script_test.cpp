// The developer operations in scripts: refused without --dev as a malformed line, carried out with it; and a
// run that starts in the start-up scene is in the main scene's state by the script's first command.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "app/Runner.h"
#include "app/Script.h"
#include "platform/nrbf/Decoder.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

// The first test only parses script lines and compares the error text, without starting a game.
// The others go through RunGame, which plays a script headless in a temporary directory and
// returns the exit code, and then read the result from the save with SavedInt. Runs that share a
// directory also share its save, so their order within a test matters.
TEST(DevScript, DevLinesNeedDevAndCheckTheirArguments) {
    struct Case {
        const char* line;
        const char* error;  // with --dev; "" when good
    } cases[] = {
        {"dev add-coins 1000", ""},
        {"dev add-power 5", ""},
        {"dev crack", ""},
        {"dev unlock-collector", ""},
        {"dev reset", ""},
        {"dev", "line 1: dev needs an operation: add-coins N, add-power N, crack, unlock-collector or reset: dev"},
        {"dev fly", "line 1: unknown dev operation 'fly': dev fly"},
        {"dev add-coins", "line 1: dev add-coins takes a number: dev add-coins"},
        {"dev add-coins -5", "line 1: dev add-coins needs a whole number from 0 to 2147483647: dev add-coins -5"},
        {"dev add-coins 1.5", "line 1: dev add-coins needs a whole number from 0 to 2147483647: dev add-coins 1.5"},
        {"dev crack now", "line 1: dev crack takes no argument: dev crack now"},
    };
    // Each line is parsed twice. Without the flag even a malformed line gets the --dev message, so
    // permission is settled before arguments: "dev fly" is not reported as an unknown operation
    // there.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(app::ParseScript(c.line, true).error, c.error);
        EXPECT_EQ(app::ParseScript(c.line).error, std::string("line 1: dev commands need --dev: ") + c.line);
    }
    app::Script s = app::ParseScript("wait 1\ndev add-coins 7\n", true);
    ASSERT_EQ(s.commands.size(), 2u);
    EXPECT_EQ(s.commands[1].kind, app::ScriptCommand::Kind::Dev);
    EXPECT_EQ(s.commands[1].text, "add-coins");
    EXPECT_EQ(s.commands[1].number, 7);
}

// Gives nullopt when the save does not decode or has no such key. An empty optional equals no
// number, so the caller's comparison fails without a crash.
std::optional<int> SavedInt(const std::string& path, const std::string& key) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    nrbf::DecodeResult r = nrbf::Decode(bytes);
    const int32_t* found = r.ok() ? r.data.IntValues.Find(key) : nullptr;
    return found ? std::optional<int>(*found) : std::nullopt;
}

// The seed and the start time are fixed so that runs repeat. The script lies in the data directory
// itself and is overwritten by the next run, while the save there carries over.
int RunGame(const TempDir& dir, const std::string& script, bool dev) {
    dir.Write("script.txt", script);
    app::Options o;
    o.dev = dev;
    o.scriptPath = dir.File("script.txt");
    o.dataDir = dir.path();
    o.seed = 1;
    o.now = 1797982510.0;
    return apptest::PlayHeadless(o);
}

TEST(DevScript, ADeveloperRunAddsCoinsThroughTheScriptAndThePanel) {
    TempDir dir;
    EXPECT_EQ(RunGame(dir, "dev add-coins 1000\nquit\n", false), 2);
    EXPECT_EQ(
        RunGame(dir, "wait 1.2\ntap-object ButtonGotIt\nwait 1.2\ntap-object TestAddCoins\ndev add-coins 5\nquit\n",
                true),
        0);
    EXPECT_EQ(SavedInt(dir.File("MySaveDataJSON.dat"), "COINS_COUNT"), 1005);
    // Without --dev the panel is not there to tap.
    EXPECT_EQ(RunGame(dir, "tap-object TestAddCoins\n", false), 1);
}

TEST(DevScript, TheFirstCommandFindsTheMainSceneStarted) {
    TempDir dir;
    // There is no wait before the tap on purpose: a tap that came before the main scene was ready
    // would not leave the one coin expected below.
    EXPECT_EQ(RunGame(dir, "tap-object PlayerEgg\nquit\n", false), 0);
    EXPECT_EQ(SavedInt(dir.File("MySaveDataJSON.dat"), "COINS_COUNT"), 1);
}

}  // namespace
