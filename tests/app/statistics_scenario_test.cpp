// The statistics panel and reduced motion as a player meets them: the runner plays a script headless that
// taps the egg, opens the panel and watches its figures, and the scene dumps and the files the run leaves
// tell what was shown and counted; a run over settings that ask for reduced motion keeps the boat still.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "platform/engine/StaticReset.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

constexpr double kNow = 1797971584;  // 2026-12-22 20:33:04 UTC

class StatisticsScenario : public ::testing::Test {
protected:
    StatisticsScenario() { engine::ResetAllStatics(); }
    ~StatisticsScenario() override { engine::ResetAllStatics(); }

    int Run(const std::string& script) {
        const std::string path = data.File("script.txt");
        std::ofstream(path) << script;
        app::Options o;
        o.scriptPath = path;
        o.dataDir = data.path();
        o.seed = 3;
        o.now = kNow;
        return apptest::PlayHeadless(o);
    }
    // The dumped object at that path of the main scene.
    nlohmann::json Dumped(const std::string& file, const std::string& path) {
        std::ifstream in(data.File(file));
        for (std::string line; std::getline(in, line);) {
            nlohmann::json obj = nlohmann::json::parse(line);
            if (obj.value("path", "") == path) return obj;
        }
        ADD_FAILURE() << path << " is not in " << file;
        return {};
    }
    std::string FigureIn(const std::string& file, const std::string& row) {
        return Dumped(file, "StatisticsCanvas/StatisticsPanel/" + row + "/Figure").value("text", "<none>");
    }

    TempDir data{"statistics-scenario"};
};

}  // namespace

TEST_F(StatisticsScenario, TheOpenPanelShowsTheTapsAsTheyComeAndTheRunKeepsThem) {
    const std::string script =
        "frames 2\n"
        "tap-object PlayerEgg\n"
        "tap-object PlayerEgg\n"
        "tap-object PlayerEgg\n"
        "tap-object StatisticsButton\n"
        "frames 30\n"
        "dump-scene " +
        data.File("open.jsonl") +
        "\n"
        "wait 61\n"
        "dump-scene " +
        data.File("later.jsonl") + "\nquit\n";
    ASSERT_EQ(Run(script), 0);

    EXPECT_EQ(FigureIn("open.jsonl", "Taps"), "3");
    EXPECT_EQ(FigureIn("open.jsonl", "CoinsEarned"), "3");  // tap power 1
    EXPECT_EQ(FigureIn("open.jsonl", "TimePlayed"), "0 min");
    EXPECT_EQ(FigureIn("later.jsonl", "TimePlayed"), "1 min");
    EXPECT_EQ(FigureIn("later.jsonl", "DiamondsEarned"), "1") << "the first day's diamond";

    std::ifstream in(data.File("statistics.json"));
    const nlohmann::json kept = nlohmann::json::parse(in);
    EXPECT_EQ(kept.value("taps", -1), 3);
    EXPECT_EQ(kept.value("coinsEarned", -1), 3);
    EXPECT_GE(kept.value("secondsPlayed", 0.0), 61.0);
}

TEST_F(StatisticsScenario, SettingsThatAskForReducedMotionKeepTheBoatStillFromTheStart) {
    for (bool reduced : {true, false}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        std::ofstream(data.File("settings.json")) << nlohmann::json{{"reducedMotion", reduced}}.dump();
        ASSERT_EQ(Run("frames 1\ndump-scene " + data.File("first.jsonl") + "\nwait 2\ndump-scene " +
                      data.File("second.jsonl") + "\nquit\n"),
                  0);
        const nlohmann::json first = Dumped("first.jsonl", "Boat")["screen"];
        const nlohmann::json second = Dumped("second.jsonl", "Boat")["screen"];
        ASSERT_TRUE(first.is_object() && second.is_object());
        const double moved = std::abs(first.value("y", 0.0) - second.value("y", 0.0));
        if (reduced)
            EXPECT_EQ(moved, 0.0);
        else
            EXPECT_GT(moved, 0.01);
        engine::ResetAllStatics();
    }
}
