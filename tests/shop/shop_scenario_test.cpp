// A shop visit end to end, as a player makes it: the runner plays tests/shop/data/buy_black_egg.txt headless
// over a save with 600 coins; the black egg is bought and selected, and back in the main view it is the egg
// in play.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "gameplay/DragonEggSpawner.h"
#include "gameplay/HealthBar.h"
#include "platform/backend/headless/HeadlessFrontEnd.h"
#include "platform/engine/StaticReset.h"
#include "platform/engine/ui/Slider.h"
#include "platform/nrbf/Decoder.h"
#include "platform/nrbf/Encoder.h"
#include "platform/nrbf/Ops.h"
#include "tests/support/TempDir.h"

namespace {

constexpr double kNow = 1797971584;  // 2026-12-22 20:33:04 UTC
constexpr int kCoins = 600;
constexpr int kBlackPrice = 500;  // assets/eggs.json
constexpr int kBlackMaxHealth = 4000;

// The assertion returns only from this helper, so after a failed parse no file is written and the
// calling test still runs on.
void WriteSave(const std::string& path, const std::string& ops) {
    nrbf::OpsResult parsed = nrbf::ParseOps(ops);
    ASSERT_TRUE(parsed.ok()) << parsed.error->ToString();
    nrbf::SaveData data;
    nrbf::ApplyOps(data, parsed.ops);
    std::vector<uint8_t> bytes = nrbf::Encode(data);
    // The stream is a temporary, closed at the end of this statement, so the bytes are flushed
    // before anything else opens the file.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// ASSERT_* cannot be used in a function that returns a value, so a failed decode is recorded and
// the test goes on with whatever data came back.
nrbf::SaveData ReadSave(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    nrbf::DecodeResult r = nrbf::Decode(bytes);
    EXPECT_TRUE(r.ok()) << path;
    return r.data;
}

class ShopScenario : public ::testing::Test {
protected:
    // Statics are reset on both sides of the test, so nothing carries over from or to its
    // neighbours. The runner is local to the test body and is gone before the second reset.
    ShopScenario() { engine::ResetAllStatics(); }
    ~ShopScenario() override { engine::ResetAllStatics(); }

    TempDir data{"shop-scenario"};
};

}  // namespace

TEST_F(ShopScenario, BuyTheBlackEggWithCoinsSelectItAndGoBack) {
    WriteSave(data.File("MySaveDataJSON.dat"), "int\tCOINS_COUNT\t" + std::to_string(kCoins) + "\n");
    app::Options o;
    o.headless = true;
    o.scriptPath = std::string(DRAGONEGG_TEST_DATA) + "/buy_black_egg.txt";
    o.dataDir = data.path();
    // A fixed seed and start time make the run repeatable, which the exact coin count below relies
    // on.
    o.seed = 5;
    o.now = kNow;
    app::Runner runner(o);
    std::string error;
    ASSERT_TRUE(runner.Prepare(&error)) << error;
    engine::HeadlessFrontEnd fe;
    ASSERT_EQ(runner.Run(fe), 0);

    // The main view places the egg the shop selected, with its own health.
    engine::Engine& e = runner.engine();
    engine::GameObject* egg = e.Find("PlayerEgg");
    ASSERT_TRUE(egg);
    EXPECT_EQ(egg->transform().parent()->gameObject().name(), "DragonEggWrapper");
    ASSERT_TRUE(DragonEggSpawner::CurrentDragonEgg());
    EXPECT_EQ(DragonEggSpawner::CurrentDragonEgg()->GetEggType(), EGG_TYPE::BLACK);
    EXPECT_EQ(HealthBar::Instance->slider->maxValue(), kBlackMaxHealth);
    EXPECT_TRUE(e.Find("MainScreen"));

    // Read back from disk, so these checks cover what was persisted and not just the live state.
    const nrbf::SaveData save = ReadSave(data.File("MySaveDataJSON.dat"));
    ASSERT_TRUE(save.BoolValues.Find("EGG_BOUGHT_BLACK"));
    EXPECT_TRUE(*save.BoolValues.Find("EGG_BOUGHT_BLACK"));
    ASSERT_TRUE(save.LongValues.Find("SELECTED_EGG"));
    EXPECT_EQ(*save.LongValues.Find("SELECTED_EGG"), 2);
    ASSERT_TRUE(save.IntValues.Find("COINS_COUNT"));
    // 600 - 500 leaves 100; the equality also fails if the egg is charged twice or the visit earns
    // coins.
    EXPECT_EQ(*save.IntValues.Find("COINS_COUNT"), kCoins - kBlackPrice);
}
