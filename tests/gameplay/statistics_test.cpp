// The player's lifetime figures as play makes them: every kind of tap, coins and diamonds from each source
// (and never the ones a load brings or a purchase spends), the food the dragon really ate.
#include "collectors/CoinsCollector.h"
#include "gameplay/CandyConeSpawnManager.h"
#include "gameplay/PlusDiamonds.h"
#include "persistence/PlayerStatistics.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/gameplay/EggScene.h"

using namespace egg_test;

namespace {

const std::string kGoldFeed = std::string(CONS::CURRENT_FEED_) + "GOLD";
const std::string kGoldHealth = std::string(CONS::CURRENT_EGG_HEALTH_) + "GOLD";

class StatisticsTest : public EggScene {
protected:
    const Statistics& stats() { return PlayerStatistics::Current(); }
    void Hatch(int storedFeed) {
        store().SetInt(kGoldHealth, 0);
        store().SetInt(kGoldFeed, storedFeed);
        Frame();
    }
    // One egg tap that releases a diamond and a candy cane, then a tap on each of them.
    void TapEggAndBothPickups() {
        auto* spawner = engine().FindObjectOfType<CandyConeSpawnManager>();
        ASSERT_NE(spawner, nullptr);
        spawner->diamondSpawnChance = 100;
        spawner->candyCaneSpawnChance = 100;
        const size_t earlier = spawner->transform().children().size();
        TapObject(CONS::PLAYER_EGG);
        std::vector<engine::Vec2> points;
        std::vector<engine::Transform*> pickups = spawner->transform().children();
        pickups.erase(pickups.begin(), pickups.begin() + std::ptrdiff_t(earlier));
        for (engine::Transform* pickup : pickups) {
            auto* plus = pickup->gameObject().GetComponent<PlusSpawner>();
            ASSERT_TRUE(plus && plus->_image);
            points.push_back(plus->_image->GetComponent<engine::RectTransform>()->GetScreenRect().center());
        }
        ASSERT_EQ(points.size(), 2u);
        for (engine::Vec2 at : points) TapAt(at);
    }
    void GoTo(SCENE_NAME scene) {
        SceneUtils::GoToScene(scene);
        Frames(3);
    }
};

}  // namespace

TEST_F(StatisticsTest, EveryKindOfTapCountsOnceAndOnlyEatenFoodCountsAsFed) {
    struct Case {
        const char* name;
        int storedFeed;  // the gold dragon's feed before the taps (maximum 600)
        int dragonTaps;
        int64_t taps, fed;
    };
    const Case cases[] = {
        {"a hungry dragon eats five a tap", 500, 3, 3, 15},
        // 595 + 5 fills it: the tap that fills it up feeds too, though the store's feed total leaves it out.
        {"the filling tap feeds", 595, 1, 1, 5},
        {"a full dragon is still tapped", 600, 2, 2, 0},
        {"the piece it can eat no more of is cut", 598, 2, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshInstall();
        Hatch(c.storedFeed);
        const int64_t before = stats().taps;
        TapObject("PlayerDragon", c.dragonTaps);
        EXPECT_EQ(stats().taps - before, c.taps);
        EXPECT_EQ(stats().totalFed, c.fed);
    }
}

TEST_F(StatisticsTest, EggAndPickupTapsCountAndTheDiamondPickupIsEarned) {
    Frame();
    auto* spawner = engine().FindObjectOfType<CandyConeSpawnManager>();
    ASSERT_NE(spawner, nullptr);
    spawner->diamondSpawnChance = spawner->candyCaneSpawnChance = 0;
    const int64_t diamondsBefore = stats().diamondsEarned;
    TapObject(CONS::PLAYER_EGG, 2);
    EXPECT_EQ(stats().taps, 2);
    TapEggAndBothPickups();
    EXPECT_EQ(stats().taps, 5);  // three on the egg, one on each pickup
    EXPECT_EQ(stats().diamondsEarned - diamondsBefore, 1);
}

TEST_F(StatisticsTest, CrackingTheEggCountsOneEgg) {
    store().SetInt(kGoldHealth, 1);
    Frame();
    TapObject(CONS::PLAYER_EGG);
    EXPECT_EQ(stats().eggsCracked, 1);
}

TEST_F(StatisticsTest, CoinsFromEachSourceCountAndSpendingOrLoadingDoNot) {
    Frame();
    const int64_t start = stats().coinsEarned;
    TapObject(CONS::PLAYER_EGG, 3);  // tap power 1
    EXPECT_EQ(stats().coinsEarned - start, 3);

    GameManager::SetCoins(GameManager::Coins() + 1000);
    EXPECT_EQ(stats().coinsEarned - start, 1003);
    GameManager::Instance->IncreaseTapPower(1, 500, nullptr);  // spent, not earned back
    EXPECT_EQ(stats().coinsEarned - start, 1003);

    // The collector's take, in its own scene: the coins come back to the main scene unchanged.
    GoTo(SCENE_NAME::CoinsCollector);
    ASSERT_TRUE(CoinsCollector::Instance);
    CoinsCollector::Instance->SetStockpiledStash(250);
    TapObject("TakeButton");
    EXPECT_EQ(stats().coinsEarned - start, 1253);
    GoTo(SCENE_NAME::TheEgg);
    EXPECT_EQ(stats().coinsEarned - start, 1253);

    // A relaunch over a save that holds more coins than were played for earns nothing.
    const int64_t earned = stats().coinsEarned;
    Quit();
    EndProcess();
    Launch();
    store().SetInt(CONS::COINS_COUNT, 90000);
    Frame();
    EXPECT_EQ(GameManager::Coins(), 90000);
    EXPECT_EQ(stats().coinsEarned, earned);
}

TEST_F(StatisticsTest, DiamondsFromTheDailyRewardAndTheTestPanelCountAndSpendingDoesNot) {
    Frame();
    ASSERT_TRUE(DiamondsCollector::Instance);
    // A fresh install's first start gives the daily diamond.
    EXPECT_EQ(stats().diamondsEarned, 1);
    DiamondsCollector::Instance->AddDiamonds(20);  // as the Christmas bonus and the test panel add them
    DiamondsCollector::Instance->AddDiamonds(-15);
    EXPECT_EQ(stats().diamondsEarned, 21);
    EXPECT_EQ(DiamondsCollector::Instance->GetDiamonds(), 6);
}

TEST_F(StatisticsTest, FiguresStopAtTheLargestCountInsteadOfWrapping) {
    Frame();
    Statistics& s = PlayerStatistics::Edit();
    s.taps = INT64_MAX;
    s.coinsEarned = INT64_MAX - 1;
    TapObject(CONS::PLAYER_EGG, 2);
    EXPECT_EQ(stats().taps, INT64_MAX);
    EXPECT_EQ(stats().coinsEarned, INT64_MAX);
}
