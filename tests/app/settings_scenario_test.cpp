// The settings panel end to end, as a player uses it: scripts played headless open it from the main screen,
// move a volume, flip the toggles, choose a language, and copy and paste the save code through the clipboard;
// settings.json, the save and the scene's texts tell what happened.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "app/Runner.h"
#include "app/Script.h"
#include "collectors/RewardTimeText.h"
#include "platform/backend/headless/HeadlessFrontEnd.h"
#include "platform/nrbf/Ops.h"
#include "platform/nrbf/SaveCode.h"
#include "tests/app/AppTestSupport.h"

namespace {

using apptest::kUtcNow;

// Each test has its own directory, in which the save, settings.json, the script and the dumps lie
// side by side. Successive calls of Run work on that same directory, so what one run stores is
// what the next one starts from.
class SettingsScenario : public ::testing::Test {
protected:
    // A save whose daily diamond was given today, so that no popup comes up over the panel.
    void WriteStartSave(int coins) {
        // The reward time is written as local time, so the offset valid at the start time is added
        // before formatting.
        const double local = kUtcNow + engine::SystemLocalOffsetSeconds(kUtcNow);
        // Each op is one line of type, key and value with tabs between them.
        nrbf::OpsResult ops =
            nrbf::ParseOps("int\tCOINS_COUNT\t" + std::to_string(coins) + "\nstring\tLAST_DIAMONDS_REWARDED_TIME\t" +
                           FormatRewardTime(engine::DateTime::FromUnixSeconds(int64_t(local))) + "\n");
        ASSERT_TRUE(ops.ok());
        nrbf::SaveData data;
        nrbf::ApplyOps(data, ops.ops);
        apptest::WriteSave(dir.path(), data);
    }

    // Plays `script` as a fresh process would; each run starts a minute after the one before.
    int Run(const std::string& script, const std::string& lang = "en") {
        apptest::FreshProcess fresh;
        dir.Write("script.txt", script);
        app::Options o;
        o.headless = true;
        o.scriptPath = dir.File("script.txt");
        o.dataDir = dir.path();
        o.seed = 5;
        // The first run starts at kUtcNow itself, the moment of the reward in the start save, the
        // second 60 seconds later and the third 120.
        o.now = kUtcNow + 60 * runs++;
        o.lang = lang;
        app::Runner runner(o);
        std::string error;
        // The ASSERT macros need a function that returns void, so the failure is added by hand.
        // The -1 then also fails the caller's comparison with 0.
        if (!runner.Prepare(&error)) {
            ADD_FAILURE() << error;
            return -1;
        }
        engine::HeadlessFrontEnd fe;
        const int code = runner.Run(fe);
        // The lines are copied out because the runner ends with this call. `log` holds the last
        // run only.
        log.clear();
        for (const engine::LogLine& l : runner.engine().log().lines()) log += l.text + "\n";
        return code;
    }

    std::string Dump(const std::string& name) const { return "dump-scene " + dir.File(name) + "\n"; }

    nlohmann::json Settings() { return nlohmann::json::parse(dir.Read("settings.json")); }

    // The text of the first object called `name` (or whose path ends in it) in a scene dump.
    std::optional<std::string> TextIn(const std::string& dump, const std::string& name) {
        // A longer name such as "SettingsPanel/TitleFront" picks one object among several called
        // TitleFront. A match without a text is passed over and the search goes on, so nullopt
        // means that no matching object had a text.
        std::istringstream in(dir.Read(dump));
        for (std::string line; std::getline(in, line);) {
            nlohmann::json o = nlohmann::json::parse(line);
            const std::string path = o.value("path", "");
            const bool named = o.value("name", "") == name || (path.size() > name.size() && path.ends_with("/" + name));
            if (named && o.contains("text")) return o["text"].get<std::string>();
        }
        return std::nullopt;
    }

    template <class V>
    std::optional<V> Saved(const char* key, const std::string& file = "MySaveDataJSON.dat") {
        SaveFile::ReadResult read = SaveFile::Read(dir.File(file));
        nrbf::DecodeResult decoded = nrbf::Decode(read.bytes);
        if (!decoded.ok()) return std::nullopt;
        return apptest::Saved<V>(decoded.data, key);
    }

    // The second after the tap gives the panel time to open before the script taps anything on it.
    static constexpr const char* kOpen = "tap-object SettingsButton\nwait 1\n";
    TempDir dir{"settings-scenario"};
    std::string log;
    int runs = 0;
};

// Reduced motion is tapped once and the battery saver three times, off to on to off to on, so both
// end on. The sound volume is never touched and has to stay at 1, which shows that the music
// slider moved nothing else.
TEST_F(SettingsScenario, AVolumeAndTheTogglesGoToTheSettingsFile) {
    WriteStartSave(0);
    // A tap elsewhere while the panel is down moves no slider.
    ASSERT_EQ(Run(std::string("wait 1\ntap-object PlayerEgg\n") + kOpen +
                  "tap-object MusicVolumeSlider\n"  // its middle
                  "tap-object ReducedMotionToggle\n"
                  "tap-object BatterySaverToggle\n"
                  "tap-object BatterySaverToggle\n"
                  "tap-object BatterySaverToggle\n" +
                  Dump("scene.txt") + "quit\n"),
              0);
    const nlohmann::json s = Settings();
    EXPECT_NEAR(s["musicVolume"].get<float>(), 0.5f, 0.02f);
    EXPECT_EQ(s["soundVolume"].get<float>(), 1.0f);
    EXPECT_TRUE(s["reducedMotion"].get<bool>());
    EXPECT_TRUE(s["batterySaver"].get<bool>());
    EXPECT_EQ(TextIn("scene.txt", "ReducedMotionToggle"), std::nullopt);  // the text is on its caption
    // The next start shows what was stored.
    ASSERT_EQ(Run(std::string(kOpen) + Dump("scene.txt") + "quit\n"), 0);
    std::istringstream in(dir.Read("scene.txt"));
    int on = 0;
    for (std::string line; std::getline(in, line);) {
        nlohmann::json o = nlohmann::json::parse(line);
        const std::string path = o.value("path", "");
        // The comparison adds 1 for each caption that reads "ON", so two toggles shown as on give
        // 2.
        if (path.find("Toggle/Caption") != std::string::npos) on += o.value("text", "") == "ON";
    }
    EXPECT_EQ(on, 2);
}

// All three runs are started with "en". The saved choice outranks it in the second run, and once
// the saved value is 0 the third run falls back to it.
TEST_F(SettingsScenario, TheLanguageChosenIsSavedAndTakesEffectAtTheNextStart) {
    WriteStartSave(0);
    ASSERT_EQ(Run(std::string(kOpen) + "tap-object LanguageRussian\n" + Dump("scene.txt") + "quit\n"), 0);
    EXPECT_EQ(Saved<int64_t>("LANGUAGE"), 30);
    EXPECT_EQ(TextIn("scene.txt", "LanguageNote"), "The language changes at the next start.");
    EXPECT_EQ(TextIn("scene.txt", "SettingsPanel/TitleFront"), "SETTINGS") << "this run keeps its language";

    // The dump comes before the tap, so it shows the language the run started with and not the
    // effect of the new choice.
    ASSERT_EQ(Run(std::string(kOpen) + Dump("scene.txt") + "tap-object LanguageSystem\nquit\n"), 0);
    EXPECT_EQ(TextIn("scene.txt", "SettingsPanel/TitleFront"), "НАСТРОЙКИ");
    EXPECT_EQ(Saved<int64_t>("LANGUAGE"), 0) << "the device's language";

    ASSERT_EQ(Run(std::string(kOpen) + Dump("scene.txt") + "quit\n", "en"), 0);
    EXPECT_EQ(TextIn("scene.txt", "SettingsPanel/TitleFront"), "SETTINGS");
}

// The code is copied at 500 coins, three taps then bring 503, and pasting the code takes the game
// back to 500. Without the taps a paste that did nothing would look the same.
TEST_F(SettingsScenario, ACopiedCodePastedBackBringsBackItsProgress) {
    WriteStartSave(500);
    ASSERT_EQ(Run(std::string(kOpen) +
                  "tap-object CopySaveCode\n"
                  "clipboard-save " +
                  dir.File("code.txt") + "\n" + Dump("copied.txt") +
                  "tap-object SettingsCloseButton\nwait 1\n"
                  "tap-object PlayerEgg\ntap-object PlayerEgg\ntap-object PlayerEgg\n" +
                  kOpen +
                  "tap-object PasteSaveCode\n"
                  "frames 3\n" +
                  Dump("pasted.txt") + "quit\n"),
              0);
    // The code is also decoded outside the game, first from text to bytes and then to save data,
    // to show that it carries the coins of the moment it was copied.
    nrbf::SaveCodeResult code = nrbf::DecodeSaveCode(dir.Read("code.txt"));
    ASSERT_TRUE(code.bytes) << code.error;
    nrbf::DecodeResult copied = nrbf::Decode(*code.bytes);
    EXPECT_EQ(apptest::Saved<int32_t>(copied.data, "COINS_COUNT"), 500);
    EXPECT_EQ(TextIn("copied.txt", "SaveTransferStatus"), "The save code is on the clipboard.");

    EXPECT_EQ(TextIn("pasted.txt", "CoinsCountText"), "500") << "the game started again from the code";
    EXPECT_EQ(TextIn("pasted.txt", "SaveTransferStatus"),
              "The save code is loaded. The save it replaced is kept as a backup.");
    EXPECT_NE(log.find("kept as " + dir.File("MySaveDataJSON.dat.bak")), std::string::npos);
    EXPECT_EQ(Saved<int32_t>("COINS_COUNT"), 500);
}

TEST_F(SettingsScenario, ABadCodeIsRefusedAndChangesNothing) {
    const std::string good = nrbf::EncodeSaveCode(nrbf::Encode(nrbf::SaveData{}));
    std::string flipped = good;
    // Flipping the lowest bit always gives a different character. The prefix is left whole, so the
    // code is refused for its contents and not for its start.
    flipped[nrbf::kSaveCodePrefix.size() + 4] ^= 1;
    struct Case {
        const char* what;
        std::string clipboard;  // "" leaves it empty
        const char* line;
    } cases[] = {
        {"an empty clipboard", "", "The clipboard holds no save code."},
        {"not a code", "hello there", "That is not a whole save code. Nothing was changed."},
        {"one character changed", flipped, "That is not a whole save code. Nothing was changed."},
        {"another version", "DRAGONEGG9:" + good.substr(nrbf::kSaveCodePrefix.size()),
         "That is not a whole save code. Nothing was changed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteStartSave(500);
        // An empty clipboard gets no line at all, since clipboard-set without an argument is a
        // script error and would stop the run in Prepare.
        const std::string set = c.clipboard.empty() ? "" : "clipboard-set " + c.clipboard + "\n";
        // Each case starts again from 500. Two taps give the 502 in the dump, and the tap after
        // the refused paste gives the 503 in the save.
        ASSERT_EQ(Run("wait 1\ntap-object PlayerEgg\ntap-object PlayerEgg\n" + set + kOpen +
                      "tap-object PasteSaveCode\nframes 3\n" + Dump("scene.txt") +
                      "tap-object SettingsCloseButton\nwait 1\ntap-object PlayerEgg\nquit\n"),
                  0);
        EXPECT_EQ(TextIn("scene.txt", "SaveTransferStatus"), c.line);
        EXPECT_EQ(TextIn("scene.txt", "CoinsCountText"), "502");
        EXPECT_EQ(Saved<int32_t>("COINS_COUNT"), 503) << "play went on in the same run";
        EXPECT_EQ(log.find("The save file was replaced"), std::string::npos);
    }
}

// clipboard-set takes the whole rest of its line, spaces included, as its text, while
// clipboard-save takes a single file name.
TEST(SettingsScript, ClipboardLinesCheckTheirArguments) {
    struct Case {
        const char* line;
        const char* error;
    } cases[] = {
        {"clipboard-set DRAGONEGG1:abc:0", ""},
        {"clipboard-set two words", ""},
        {"clipboard-save code.txt", ""},
        {"clipboard-set", "line 1: clipboard-set needs an argument: clipboard-set"},
        {"clipboard-save", "line 1: clipboard-save needs an argument: clipboard-save"},
        {"clipboard-save a b", "line 1: clipboard-save takes 1 argument: clipboard-save a b"},
        {"clipboard-get x", "line 1: unknown command 'clipboard-get': clipboard-get x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(app::ParseScript(c.line).error, c.error);
    }
    // at() throws on an empty list, where operator[] would be undefined.
    EXPECT_EQ(app::ParseScript("clipboard-set two words").commands.at(0).text, "two words");
}

}  // namespace
