// What a start records of the time away for the welcome-back popup, taken through two real starts over one
// data directory: the collector's coins and those that did not fit (and for how long it stood full), the
// hatched dragon's lost feed, the daily diamond, and when the popup is due at all.
#include "context/AwayReport.h"
#include "tests/gameplay/EggScene.h"

namespace {

using egg_test::EggScene;
using egg_test::kUtcNow;

class AwayReportTest : public EggScene {
protected:
    void SetUp() override {}
};

TEST_F(AwayReportTest, EachStartStepRecordsWhatItGaveForTheTimeAway) {
    struct Case {
        const char* what;
        bool firstStart;
        double awaySeconds;  // multiples of 128 s, so the save's float stamp gives whole minutes exactly
        int stash;
        bool worth;
        int64_t earned, missed;
        std::optional<int> fullFor;
        int feedLost;
        bool diamond;
    };
    // The collector runs at 2 a minute up to 300 and ticks once as it starts (stash + 2) before its offline
    // step; the hatched gold dragon has 500 feed and loses 10 a minute; the first start gave today's diamond.
    const Case cases[] = {
        {"first start", true, 0, 0, false, 0, 0, std::nullopt, 0, true},
        {"under two minutes", false, 0, 0, false, 0, 0, std::nullopt, 0, false},
        {"not full", false, 45 * 128, 0, true, 192, 0, std::nullopt, 500, false},
        {"full part way", false, 90 * 128, 100, true, 198, 186, 93, 500, false},
        {"full before leaving", false, 90 * 128, 300, true, 0, 384, 192, 500, false},
        {"two days", false, 1350 * 128, 0, true, 298, 5462, 2880 - 149, 500, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EndProcess();
        ClearData();
        if (!c.firstStart) {
            Launch();
            Frame();
            store().SetBool(CONS::IS_COINS_COLLECTOR_ENABLED, true);
            store().SetInt(std::string(CONS::CURRENT_EGG_HEALTH_) + "GOLD", 0);
            store().SetInt(std::string(CONS::CURRENT_FEED_) + "GOLD", 500);
            CoinsCollector::Instance->SetStockpiledStash(c.stash);  // saved as it is, without a tick
            Quit();
        }
        // A minute and forty seconds still counts as under two minutes, though the stamp's steps give the
        // collector and the dragon two minutes.
        Launch(kUtcNow + (c.awaySeconds > 0 ? c.awaySeconds : 100));
        Frame();
        const std::optional<AwayFigures>& taken = AwayReport::Taken();
        ASSERT_TRUE(taken);
        EXPECT_FALSE(AwayReport::Take()) << "taken once a process";
        EXPECT_EQ(AwayReport::WorthWelcome(*taken), c.worth);
        EXPECT_FALSE(taken->clockWentBack);
        EXPECT_EQ(taken->dailyDiamond, c.diamond);
        if (c.firstStart) {
            EXPECT_FALSE(taken->awaySeconds);
            EXPECT_TRUE(taken->hunger.empty()) << "no egg has hatched";
            continue;
        }
        ASSERT_TRUE(taken->awaySeconds);
        if (!c.worth) continue;
        EXPECT_EQ(*taken->awaySeconds, int64_t(c.awaySeconds));
        ASSERT_TRUE(taken->collector);
        EXPECT_TRUE(taken->collector->unlocked);
        EXPECT_EQ(taken->collector->minutes, int(c.awaySeconds / 60));
        EXPECT_EQ(taken->collector->Earned(), c.earned);
        EXPECT_EQ(taken->collector->Missed(), c.missed);
        EXPECT_EQ(taken->collector->FullForMinutes(), c.fullFor);
        EXPECT_EQ(taken->collector->stashAfter, CoinsCollector::Instance->GetCoins());
        ASSERT_EQ(taken->hunger.size(), 1u) << "only the hatched dragon";
        EXPECT_EQ(taken->hunger[0].egg, EGG_TYPE::GOLD);
        EXPECT_EQ(taken->hunger[0].Lost(), c.feedLost);
    }
}

TEST_F(AwayReportTest, AStartWithTheClockSetBackRecordsNothingGivenAndStillCallsForThePopup) {
    Launch();
    Frame();
    store().SetBool(CONS::IS_COINS_COLLECTOR_ENABLED, true);
    store().SetInt(std::string(CONS::CURRENT_EGG_HEALTH_) + "GOLD", 0);
    Quit();
    Launch(kUtcNow - 3 * 3600);
    Frame();
    const std::optional<AwayFigures>& taken = AwayReport::Taken();
    ASSERT_TRUE(taken);
    EXPECT_TRUE(taken->clockWentBack);
    EXPECT_TRUE(AwayReport::WorthWelcome(*taken));
    ASSERT_TRUE(taken->collector);
    EXPECT_EQ(taken->collector->minutes, 0);
    EXPECT_EQ(taken->collector->Earned(), 0);
    EXPECT_TRUE(taken->hunger.empty());
    EXPECT_FALSE(taken->dailyDiamond);
}

TEST_F(AwayReportTest, AMainSceneLoadedAgainChangesNothingTaken) {
    Launch();
    Frame();
    const AwayFigures first = *AwayReport::Taken();
    engine().LoadScene(scenes::kMainScene);
    Frames(3);
    EXPECT_EQ(AwayReport::Taken()->hunger.size(), first.hunger.size());
    EXPECT_EQ(AwayReport::Taken()->dailyDiamond, first.dailyDiamond);
    EXPECT_FALSE(AwayReport::Take());
}

}  // namespace
