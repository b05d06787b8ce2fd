// The welcome-back popup as a player meets it: a first run leaves a save (the collector unlocked, the gold
// dragon hatched), a second run starts later, or with the clock set back, and the scene it dumps shows what
// the popup tells, in English and in Russian.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "platform/engine/StaticReset.h"
#include "platform/nrbf/Encoder.h"
#include "platform/nrbf/Ops.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

constexpr double kNow = 1797971584;  // 2026-12-22 20:33:04 UTC, a multiple of 128 s
constexpr double kThreeHours12 = 90 * 128;
constexpr double kTwoDays = 1350 * 128;

class WelcomeBack : public ::testing::Test {
protected:
    WelcomeBack() { engine::ResetAllStatics(); }
    ~WelcomeBack() override { engine::ResetAllStatics(); }

    int Run(double now, const std::string& lang, const std::string& script) {
        engine::ResetAllStatics();
        const std::string path = data.File("script.txt");
        std::ofstream(path) << script;
        app::Options o;
        o.scriptPath = path;
        o.dataDir = data.path();
        o.seed = 3;
        o.now = now;
        o.lang = lang;
        return apptest::PlayHeadless(o);
    }
    // A first run over a save with the collector at 100 of 300 (2 a minute) and the gold dragon at 500 feed.
    void FirstRun() {
        nrbf::OpsResult ops = nrbf::ParseOps(
            "bool\tIS_COINS_COLLECTOR_ENABLED\ttrue\nint\tCURRENT_COINS_COLLECTOR\t100\n"
            "int\tCURRENT_EGG_HEALTH_GOLD\t0\nint\tCURRENT_FEED_GOLD\t500\n");
        ASSERT_TRUE(ops.ok());
        nrbf::SaveData save;
        nrbf::ApplyOps(save, ops.ops);
        const std::vector<uint8_t> bytes = nrbf::Encode(save);
        std::ofstream(data.File("MySaveDataJSON.dat"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        ASSERT_EQ(Run(kNow, "en", "frames 2\nquit\n"), 0);
    }
    // The texts of the objects whose path holds `part`, from a dump-scene file.
    std::vector<std::string> Texts(const std::string& dump, const std::string& part) {
        std::vector<std::string> out;
        std::ifstream in(dump);
        for (std::string line; std::getline(in, line);) {
            const nlohmann::json o = nlohmann::json::parse(line);
            if (o.value("path", "").find(part) != std::string::npos && o.contains("text"))
                out.push_back(o["text"].get<std::string>());
        }
        return out;
    }
    std::string Dump() const { return data.File("scene.jsonl"); }
    std::string DumpScript(const std::string& before = "wait 1.5\n") const {
        return before + "dump-scene " + Dump() + "\nquit\n";
    }

    TempDir data{"welcome-back"};
};

TEST_F(WelcomeBack, TellsWhatTheTimeAwayBroughtInEitherLanguage) {
    struct Case {
        const char* lang;
        const char* title;
        std::vector<std::string> lines;
    };
    // Run two's collector ticks to 104 as it starts; 192 minutes then fill it after 98 and 188 coins do not fit.
    const Case cases[] = {
        {"en",
         "WELCOME BACK!",
         {"<b>You were away for 3 h 12 min</b>\n", "Coins earned by the collector: 196",
          "The collector has been full for the last 1 h 34 min. Coins that did not fit: 188",
          "Golden dragon: fullness −500", "Daily diamond: not due yet"}},
        {"ru",
         "С ВОЗВРАЩЕНИЕМ!",
         {"<b>Вас не было 3 ч 12 мин</b>\n", "Монет собрано копилкой: 196",
          "Копилка полна уже 1 ч 34 мин. Не поместилось монет: 188", "Золотой дракон: сытость −500",
          "Ежедневный алмаз: пока рано"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        data.Clear();
        FirstRun();
        ASSERT_EQ(Run(kNow + kThreeHours12, c.lang, DumpScript()), 0);
        const std::vector<std::string> body = Texts(Dump(), "Popup_BodyWelcomeBack(Clone)/Text");
        ASSERT_EQ(body.size(), 1u) << "the popup is up";
        std::string expected = c.lines.front();
        for (size_t i = 1; i < c.lines.size(); ++i) expected += "\n" + c.lines[i];
        EXPECT_EQ(body[0], expected);
        // The title and the copy under it that shades it.
        EXPECT_EQ(Texts(Dump(), "Popup(Clone)/Header/Title"), (std::vector<std::string>{c.title, c.title}));
    }
}

TEST_F(WelcomeBack, AClockSetBackIsToldAndAShortAbsenceShowsNothing) {
    FirstRun();
    ASSERT_EQ(Run(kNow - 86400, "en", DumpScript()), 0);
    const std::vector<std::string> body = Texts(Dump(), "Popup_BodyWelcomeBack(Clone)/Text");
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(body[0],
              "<b>The device clock was changed</b>\n\nNothing was counted for the time away: no collector coins, no "
              "dragon hunger and no daily diamond this time.");

    data.Clear();
    FirstRun();
    ASSERT_EQ(Run(kNow + 110, "en", DumpScript("wait 4\n")), 0);
    EXPECT_TRUE(Texts(Dump(), "Popup_BodyWelcomeBack").empty());
    EXPECT_TRUE(Texts(Dump(), "Popup(Clone)").empty()) << "no popup at all";
}

// The daily diamond's popup comes first, as scripts that close it expect; the welcome back follows its close.
TEST_F(WelcomeBack, FollowsTheDailyDiamondsPopup) {
    FirstRun();
    const std::string daily = data.File("daily.jsonl");
    ASSERT_EQ(Run(kNow + kTwoDays, "en",
                  "wait 1.5\ndump-scene " + daily + "\nwait 0.6\ntap-object ButtonGotIt\n" + DumpScript("wait 2.2\n")),
              0);
    EXPECT_FALSE(Texts(daily, "Popup_BodyDiamondsDaily(Clone)").empty());
    EXPECT_TRUE(Texts(daily, "Popup_BodyWelcomeBack").empty());
    const std::vector<std::string> body = Texts(Dump(), "Popup_BodyWelcomeBack(Clone)/Text");
    ASSERT_EQ(body.size(), 1u);
    EXPECT_NE(body[0].find("You were away for 2 days"), std::string::npos) << body[0];
    EXPECT_NE(body[0].find("Daily diamond: +1"), std::string::npos) << body[0];
}

}  // namespace
