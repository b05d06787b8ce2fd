// The coins collector end to end, as a player gets there: the runner plays a script headless that cracks the
// gold egg (which unlocks the collector), lets the collector fill, presses the collector button, takes the
// stash, buys the first upgrade and goes back; the save and analytics.jsonl it leaves tell what happened.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "collectors/RewardTimeText.h"
#include "platform/engine/StaticReset.h"
#include "platform/nrbf/Decoder.h"
#include "platform/nrbf/Encoder.h"
#include "platform/nrbf/Ops.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

constexpr double kNow = 1797971584;  // 2026-12-22 20:33:04 UTC
constexpr int kTapPower = 100;       // eight taps crack the gold egg's 800
constexpr int kDiamonds = 12;
// assets/collector_upgrades.json: the first upgrade, +2 coins a minute for 10 diamonds.
constexpr const char* kFirstUpgrade = "CC_UPGRADE_PER_MINUTE_1";
constexpr int kFirstUpgradePrice = 10;

void WriteSave(const std::string& path, const std::string& ops) {
    nrbf::OpsResult parsed = nrbf::ParseOps(ops);
    ASSERT_TRUE(parsed.ok()) << parsed.error->ToString();
    nrbf::SaveData data;
    nrbf::ApplyOps(data, parsed.ops);
    std::vector<uint8_t> bytes = nrbf::Encode(data);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

nrbf::SaveData ReadSave(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    nrbf::DecodeResult r = nrbf::Decode(bytes);
    EXPECT_TRUE(r.ok()) << path;
    return r.data;
}

std::vector<nlohmann::json> ReadEvents(const std::string& path) {
    std::vector<nlohmann::json> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(nlohmann::json::parse(line));
    return out;
}

// Where the first event matching `match` lies at or after `from`; events.size() when none.
template <class Match>
size_t IndexOf(const std::vector<nlohmann::json>& events, size_t from, Match match) {
    for (size_t i = from; i < events.size(); ++i)
        if (match(events[i])) return i;
    return events.size();
}

size_t Count(const std::vector<nlohmann::json>& events, const std::string& name, const std::string& type = "") {
    size_t n = 0;
    for (const auto& e : events) n += e["event"] == name && (type.empty() || e["params"].value("type", "") == type);
    return n;
}

class CollectorScenario : public ::testing::Test {
protected:
    CollectorScenario() { engine::ResetAllStatics(); }
    ~CollectorScenario() override { engine::ResetAllStatics(); }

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

    TempDir data{"collector-scenario"};
};

TEST_F(CollectorScenario, CrackFillCollectTakeBuyAndGoBack) {
    // Already given today's diamond, so the count moves only by what the script does.
    const double local = kNow + engine::SystemLocalOffsetSeconds(kNow);
    WriteSave(data.File("MySaveDataJSON.dat"),
              "int\tTAP_POWER\t" + std::to_string(kTapPower) + "\nint\tDIAMONDS_COUNT\t" + std::to_string(kDiamonds) +
                  "\nstring\tLAST_DIAMONDS_REWARDED_TIME\t" +
                  FormatRewardTime(engine::DateTime::FromUnixSeconds(int64_t(local))) + "\n");
    std::string script = "frames 2\n";
    for (int i = 0; i < 800 / kTapPower; ++i) script += "tap-object PlayerEgg\n";
    script +=
        "wait 125\n"  // ticks at the unlock, a minute later and two: 3 x 2 coins
        // The unlock's popup (up since 3 s after the crack) holds the interface until it is closed.
        "tap-object ButtonGotIt\n"
        "wait 1.2\n"
        "tap-object CoinsCollectorButton\n"
        "frames 5\n"
        "tap-object TakeButton\n"
        "tap-object UpgradeButtonOpen\n"
        "wait 1\n"
        "tap-object I_UpgradeButton(Clone)\n"
        "tap-object BackToTheEggButton\n"
        "frames 5\n"
        "quit\n";
    ASSERT_EQ(Run(script), 0);

    const std::vector<nlohmann::json> events = ReadEvents(data.File("analytics.jsonl"));
    const size_t view = IndexOf(events, 0, [](const nlohmann::json& e) {
        return e["event"] == "screen_view" && e["params"].value("screen_name", "") == "CoinsCollector";
    });
    const size_t button = IndexOf(
        events, view, [](const nlohmann::json& e) { return e["event"] == "BUTTON_GO_TO_SCENE_CoinsCollector"; });
    const size_t take =
        IndexOf(events, button, [](const nlohmann::json& e) { return e["event"] == "COINS_COLLECTOR_take_x1"; });
    ASSERT_LT(view, events.size()) << "no screen view of the collector";
    EXPECT_EQ(button, view + 1);
    EXPECT_LT(take, events.size()) << "no take after the scene button";

    const size_t eggTaps = Count(events, "MAIN_on_egg_tapped");
    const size_t diamondPickups = Count(events, "MAIN__on_plus_cracked", "diamond");
    const nrbf::SaveData save = ReadSave(data.File("MySaveDataJSON.dat"));
    ASSERT_TRUE(save.BoolValues.Find("IS_COINS_COLLECTOR_ENABLED"));
    EXPECT_TRUE(*save.BoolValues.Find("IS_COINS_COLLECTOR_ENABLED")) << "the gold egg cracked";
    EXPECT_GE(eggTaps, 8u);
    ASSERT_TRUE(save.IntValues.Find("COINS_COUNT"));
    EXPECT_EQ(*save.IntValues.Find("COINS_COUNT"), int(eggTaps) * kTapPower + 6) << "the taps' coins and the stash";

    ASSERT_TRUE(save.BoolValues.Find(kFirstUpgrade));
    EXPECT_TRUE(*save.BoolValues.Find(kFirstUpgrade));
    EXPECT_EQ(*save.IntValues.Find("COINS_PER_MINUTE"), 2 + 2);
    EXPECT_EQ(*save.IntValues.Find("DIAMONDS_COUNT"), kDiamonds - kFirstUpgradePrice + int(diamondPickups));
    EXPECT_EQ(Count(events, "COINS_COLLECTOR__power_up"), 1u);
}

}  // namespace
