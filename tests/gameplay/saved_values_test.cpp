// Saves holding values the game could never have written, as a hand edit or a damaged file leaves them: each
// is made with the store's own setters (as `dragonegg-save replay` makes one), then the game starts over it.
// The impossible value gives way to its default with one line naming the key and both values; play goes on
// as on a sound save; the file on disk changes only with the next save.
#include <functional>
#include <string>

#include "gameplay/DragonEggSetup.h"
#include "platform/nrbf/Encoder.h"
#include "platform/nrbf/Ops.h"
#include "tests/gameplay/EggScene.h"
#include "tests/support/ParamName.h"

using namespace egg_test;

namespace {

class SavedValuesTest;

struct Case {
    const char* name;
    const char* ops;      // the save, as store operations
    const char* logLine;  // the line the start writes, or "" when nothing is wrong
    const char* key;      // the value the next save writes in place of the impossible one
    int64_t saved;
    std::function<void(SavedValuesTest&)> plays;  // what the game does with it
};

// A failing case is named, not dumped.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class SavedValuesTest : public EggScene, public testing::WithParamInterface<Case> {
public:
    // What the table's checks use.
    using EggScene::TapObject;
    using EggScene::TextOf;
    using GameHarness::engine;
    using GameHarness::Seconds;
    int Health() { return std::stoi(TextOf(HealthBar::Instance->currentPointsText)); }
    CoinsCollector& Collector() { return *CoinsCollector::Instance; }

protected:
    void SetUp() override {
        nrbf::OpsResult parsed = nrbf::ParseOps(GetParam().ops);
        ASSERT_TRUE(parsed.ok()) << parsed.error->ToString();
        nrbf::SaveData data;
        nrbf::ApplyOps(data, parsed.ops);
        const std::vector<uint8_t> bytes = nrbf::Encode(data);
        written = std::string(bytes.begin(), bytes.end());
        std::ofstream(SavePath(), std::ios::binary) << written;
        Launch();
        Frame();
    }
    std::string OnDisk() {
        std::ifstream in(SavePath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::optional<int64_t> SavedNumber(const std::string& key) {
        const std::string bytes = OnDisk();
        nrbf::DecodeResult r = nrbf::Decode(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        if (!r.ok()) return std::nullopt;
        if (const int32_t* i = r.data.IntValues.Find(key)) return *i;
        if (const int64_t* l = r.data.LongValues.Find(key)) return *l;
        return std::nullopt;
    }
    size_t ReplacedLines() { return engine().log().Count("Saved "); }

    std::string written;
};

// A tap on the egg: the gold egg is there to tap, and the tap takes 1 from its health and pays 1.
void ATapDealsOne(SavedValuesTest& t) {
    const int coins = GameManager::Coins();
    const int health = t.Health();
    t.TapObject(CONS::PLAYER_EGG);
    EXPECT_EQ(t.Health(), health - 1);
    EXPECT_EQ(GameManager::Coins(), coins + 1);
}

const Case kCases[] = {
    {"SelectedEggOutsideTheCatalogue", "long\tSELECTED_EGG\t99",
     "Saved SELECTED_EGG 99 is no egg of the catalogue: 1 (GOLD) is used instead", "SELECTED_EGG", 1,
     [](SavedValuesTest& t) {
         EXPECT_EQ(DragonEggSpawner::SelectedEggType(), EGG_TYPE::GOLD);
         EXPECT_EQ(t.Health(), kGoldMaxHealth);
         ATapDealsOne(t);
     }},
    {"SelectedEggNegative", "long\tSELECTED_EGG\t-1",
     "Saved SELECTED_EGG -1 is no egg of the catalogue: 1 (GOLD) is used instead", "SELECTED_EGG", 1, ATapDealsOne},
    {"TapPowerZero", "int\tTAP_POWER\t0", "Saved TAP_POWER 0 is below 1: 1 is used instead", "TAP_POWER", 1,
     ATapDealsOne},
    {"TapPowerNegative", "int\tTAP_POWER\t-5", "Saved TAP_POWER -5 is below 1: 1 is used instead", "TAP_POWER", 1,
     ATapDealsOne},
    {"CoinsNegative", "int\tCOINS_COUNT\t-10", "Saved COINS_COUNT -10 is below 0: 0 is used instead", "COINS_COUNT",
     1,  // the tap's coin is in the next save
     [](SavedValuesTest& t) {
         EXPECT_EQ(GameManager::Coins(), 0);
         ATapDealsOne(t);
     }},
    {"CollectorRateNegative",
     "bool\tIS_COINS_COLLECTOR_ENABLED\ttrue\nint\tCURRENT_COINS_COLLECTOR\t100\nint\tCOINS_PER_MINUTE\t-3",
     "Saved COINS_PER_MINUTE -3 is below 0: 2 is used instead", "COINS_PER_MINUTE", 2,
     [](SavedValuesTest& t) {
         t.Seconds(125);  // the tick at start and two more
         EXPECT_EQ(t.Collector().GetCoins(), 106);
     }},
    {"CollectorCapacityNegative", "bool\tIS_COINS_COLLECTOR_ENABLED\ttrue\nint\tMAX_COINS_CAPACITY\t-1",
     "Saved MAX_COINS_CAPACITY -1 is below 0: 300 is used instead", "MAX_COINS_CAPACITY", 300,
     [](SavedValuesTest& t) {
         EXPECT_EQ(t.Collector().GetMaxCoinsCapacity(), 300);
         t.Seconds(61);
         EXPECT_EQ(t.Collector().GetCoins(), 4);  // still filling
     }},
    {"CollectorStashNegative", "int\tCURRENT_COINS_COLLECTOR\t-50",
     "Saved CURRENT_COINS_COLLECTOR -50 is below 0: 0 is used instead", "CURRENT_COINS_COLLECTOR", 0,
     [](SavedValuesTest& t) { EXPECT_EQ(t.Collector().GetCoins(), 0); }},
    {"DiamondsNegative", "int\tDIAMONDS_COUNT\t-4", "Saved DIAMONDS_COUNT -4 is below 0: 0 is used instead",
     "DIAMONDS_COUNT", 1,  // with the day's diamond
     [](SavedValuesTest&) { EXPECT_EQ(DiamondsCollector::Instance->GetStockpiledStash(), 1); }},
    {"FeedNegative", "int\tCURRENT_EGG_HEALTH_GOLD\t0\nint\tCURRENT_FEED_GOLD\t-20",
     "Saved CURRENT_FEED_GOLD -20 is below 0: 200 is used instead", "CURRENT_FEED_GOLD", 200,
     [](SavedValuesTest& t) { EXPECT_EQ(t.TextOf(FeedBar::Instance->currentPointsText), "200/600"); }},
    {"FeedNegativeOfAnEggNotInPlay", "int\tCURRENT_FEED_BLACK\t-1",
     "Saved CURRENT_FEED_BLACK -1 is below 0: 200 is used instead", "CURRENT_FEED_BLACK", 200, ATapDealsOne},
    {"HealthNegative", "int\tCURRENT_EGG_HEALTH_GOLD\t-7",
     "Saved CURRENT_EGG_HEALTH_GOLD -7 is outside 0..800: 800 is used instead", "CURRENT_EGG_HEALTH_GOLD",
     kGoldMaxHealth - 1,
     [](SavedValuesTest& t) {
         EXPECT_FALSE(t.engine().Find(CONS::PLAYER_DRAGON));
         EXPECT_EQ(t.Health(), kGoldMaxHealth);
         ATapDealsOne(t);
     }},
    {"HealthAboveTheMaximum", "int\tCURRENT_EGG_HEALTH_GOLD\t5000",
     "Saved CURRENT_EGG_HEALTH_GOLD 5000 is outside 0..800: 800 is used instead", "CURRENT_EGG_HEALTH_GOLD",
     kGoldMaxHealth - 1, ATapDealsOne},
    // The edges of what play gives are kept as they are.
    {"SoundValuesAtTheirEdges",
     "long\tSELECTED_EGG\t6\nint\tTAP_POWER\t1\nint\tCOINS_COUNT\t0\nint\tCOINS_PER_MINUTE\t0\nint\tCURRENT_EGG_"
     "HEALTH_CHRISTMAS\t1\nint\tCURRENT_FEED_GOLD\t0",
     "", "CURRENT_EGG_HEALTH_CHRISTMAS", 0,
     [](SavedValuesTest& t) {
         EXPECT_EQ(DragonEggSpawner::SelectedEggType(), EGG_TYPE::CHRISTMAS);
         t.TapObject(CONS::PLAYER_EGG);  // the last health point
         EXPECT_TRUE(t.engine().Find(CONS::PLAYER_DRAGON));
     }},
};

}  // namespace

TEST_P(SavedValuesTest, AnImpossibleValueGivesWayToItsDefaultAndTheFileChangesOnlyWithTheNextSave) {
    const Case& c = GetParam();
    if (*c.logLine) {
        EXPECT_EQ(engine().log().Count(c.logLine), 1u) << "the line naming the key and both values";
        EXPECT_EQ(ReplacedLines(), 1u);
    } else {
        EXPECT_EQ(ReplacedLines(), 0u);
    }
    EXPECT_TRUE(OnDisk() == written) << "the start alone wrote the save";
    c.plays(*this);
    Quit();
    EXPECT_EQ(SavedNumber(c.key), c.saved);
    EXPECT_LE(ReplacedLines(), 1u) << "said once";
}

INSTANTIATE_TEST_SUITE_P(Table, SavedValuesTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EggScene, AKindTheCatalogueLacksIsNamedByItsNumberWhenItHasNoName) {
    Frame();
    EXPECT_FALSE(GameManager::Instance->_dragonEggSetup->GetDragonEgg(EGG_TYPE(9)));
    EXPECT_TRUE(engine().log().Contains("DragonEggsSetup has not eggs by EGG_TYPE: 9"));
}
