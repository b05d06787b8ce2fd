// Input scripts: what a line means, what a bad line says, and which files are read at all.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "app/Echo.h"
#include "app/Script.h"
#include "tests/app/AppTestSupport.h"

using app::ParseScript;
using Kind = app::ScriptCommand::Kind;

TEST(ScriptTest, ParsesEveryCommand) {
    auto s = ParseScript(
        "# comment\nwait 1.5\nframes 3\ntap 10 20\ntap-object PlayerEgg\nkey F12\npause\nresume\n"
        "clock +3600\nshot a.png  # trailing comment\nad-close\nad-finish\ndump-scene out.jsonl\nkey Left Shift\n"
        "quit\n");
    ASSERT_EQ(s.error, "");
    // The indexes below rely on this count.
    ASSERT_EQ(s.commands.size(), 14u);
    EXPECT_EQ(s.commands[0].number, 1.5);
    EXPECT_EQ(s.commands[0].line, 2);
    EXPECT_EQ(s.commands[2].y, 20);
    EXPECT_EQ(s.commands[3].text, "PlayerEgg");
    EXPECT_EQ(s.commands[7].number, 3600);
    EXPECT_EQ(s.commands[8].text, "a.png");
    EXPECT_EQ(s.commands[11].kind, Kind::DumpScene);
    EXPECT_EQ(s.commands[11].text, "out.jsonl");
    EXPECT_EQ(s.commands[12].text, "Left Shift");
}

// The limits belong to their ranges: each value here is the largest or smallest its command takes,
// and one step further would be refused.
TEST(ScriptTest, NumbersAtTheEdgesOfTheirRangesAreTaken) {
    auto s = ParseScript("wait 10000000\nframes 1000000000\nclock -320000000000\ntap -1000000 1000000\nwait 0\n");
    ASSERT_EQ(s.error, "");
    EXPECT_EQ(s.commands[1].number, 1e9);
    EXPECT_EQ(s.commands[2].number, -3.2e11);
}

TEST(ScriptTest, AMalformedLineNamesItsNumberAndText) {
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"wait 1\nbogus 3\n", "line 2: unknown command 'bogus': bogus 3"},
        {"wait\n", "line 1: wait takes 1 argument(s): wait"},
        {"wait -1\n", "line 1: wait needs seconds from 0 to 10000000: wait -1"},
        {"wait 1e300\n", "line 1: wait needs seconds from 0 to 10000000: wait 1e300"},
        {"wait nan\n", "line 1: not a number: nan: wait nan"},
        {"wait inf\n", "line 1: not a number: inf: wait inf"},
        {"frames 1.5\n", "line 1: frames needs a whole number: frames 1.5"},
        {"frames 1e300\n", "line 1: frames needs a number from 0 to 1000000000: frames 1e300"},
        {"frames -3\n", "line 1: frames needs a number from 0 to 1000000000: frames -3"},
        {"tap 1\n", "line 1: tap takes 2 argument(s): tap 1"},
        {"tap a b\n", "line 1: tap takes two numbers: X Y: tap a b"},
        {"tap 1e300 5\n", "line 1: tap takes pixels from -1000000 to 1000000: tap 1e300 5"},
        {"\n\nclock 5\n", "line 3: clock takes +SECONDS or -SECONDS: clock 5"},
        {"clock +1e300\n", "line 1: clock moves at most 320000000000 seconds either way: clock +1e300"},
        {"clock -nan\n", "line 1: not a number: -nan: clock -nan"},
        {"shot a.jpg\n", "line 1: shot needs a file name ending in .png: shot a.jpg"},
        {"dump-scene\n", "line 1: dump-scene needs an argument: dump-scene"},
        {"dump-scene a b\n", "line 1: dump-scene takes 1 argument: dump-scene a b"},
        {"key NoSuchKey\n",
         "line 1: no key is called NoSuchKey (keys are named like a, 5, F12, Escape, Space, Left Shift): key "
         "NoSuchKey"},
        {"key f12\n",
         "line 1: no key is called f12 (keys are named like a, 5, F12, Escape, Space, Left Shift): key f12"},
        {"quit now\n", "line 1: quit takes 0 argument(s): quit now"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        auto s = ParseScript(c.script);
        EXPECT_EQ(s.error, c.error);
        // One bad line drops the whole script, including good lines before it such as "wait 1" in
        // the first case, so no script is played halfway.
        EXPECT_TRUE(s.commands.empty());
    }
}

// The message echoes the text twice, once as the command name and once as the whole line, and each
// echo is cut by itself to 80 characters and an ellipsis.
TEST(ScriptTest, EchoedTextIsCutToOneReadableLine) {
    const std::string longName(500, 'x');
    auto s = ParseScript(longName + " 1\n");
    const std::string cut = std::string(80, 'x') + "…";
    EXPECT_EQ(s.error, "line 1: unknown command '" + cut + "': " + cut);

    // Control characters and bytes that are not UTF-8 each become a question mark. The limit
    // counts characters, not bytes: 79 letters and "я" are 80 characters in 81 bytes, so "я" stays
    // and the "ё" after it is cut. Exactly 80 characters get no ellipsis.
    struct Case {
        std::string in, out;
    } cases[] = {
        {"plain", "plain"},
        {"tab\there\x01", "tab?here?"},
        {"\xff\xfe", "??"},
        {std::string(79, 'a') + "яё", std::string(79, 'a') + "я…"},  // a two-byte letter is one character
        {std::string(80, 'b'), std::string(80, 'b')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(app::Echo(c.in), c.out);
    }
}

// A file of exactly the limit is read and one byte more is refused. Both are filled with '#', so
// they parse as one long comment and only their size can cause an error.
TEST(ScriptFileTest, OnlySmallRegularFilesAreRead) {
    TempDir dir;
    apptest::WriteText(dir.File("ok.txt"), "wait 1\n");
    apptest::WriteText(dir.File("big.txt"), std::string(app::kMaxScriptBytes + 1, '#'));
    apptest::WriteText(dir.File("limit.txt"), std::string(app::kMaxScriptBytes, '#'));
    ASSERT_EQ(::mkfifo((dir.File("fifo")).c_str(), 0600), 0);
    std::filesystem::create_directory(dir.File("folder"));
    // /dev/zero has no end and a FIFO without a writer blocks an ordinary open, so the kind of
    // file has to be settled before any reading.
    struct Case {
        std::string path, error;
    } cases[] = {
        {dir.File("ok.txt"), ""},
        {dir.File("limit.txt"), ""},
        {dir.File("big.txt"), "the script is larger than 1 MiB"},
        {"/dev/zero", "the script is not a regular file"},
        {dir.File("fifo"), "the script is not a regular file"},  // with no writer: must not wait for one
        {dir.File("folder"), "the script is not a regular file"},
        {dir.File("missing.txt"), "cannot read the script: No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        app::Script s = app::LoadScript(c.path);
        EXPECT_EQ(s.error, c.error);
    }
    // An empty error alone would not show that the contents were parsed.
    EXPECT_EQ(app::LoadScript(dir.File("ok.txt")).commands.size(), 1u);
}
