// The main screen's collector button: hidden while the collector is locked, shown (and the collector unlocked)
// when the gold egg cracks, and shown again when the player comes back from the collector.
#include "gameplay/DragonEggSpawner.h"
#include "tests/collectors/screen/CollectorScreen.h"

using namespace collector_screen_test;

namespace {

// The helper drives the egg with real input instead of calling the game's own methods, so the
// whole path from press to unlocked button is covered.
class CollectorButtonTest : public CollectorScreen {
protected:
    // An ASSERT in here ends only this helper, and the calling test then carries on.
    void CrackTheEgg(const char* eggName) {
        // One point of health is left, so a single press cracks the egg. The key ends in the egg's
        // name, which has to be that of the selected egg.
        store().SetInt(std::string(CONS::CURRENT_EGG_HEALTH_) + eggName, 1);
        Frame();
        std::optional<engine::Vec2> at = engine::LocateOnScreen(engine(), "PlayerEgg");
        ASSERT_TRUE(at);
        engine().input().Press(*at);
        Frame();
        engine().input().Release(*at);
        Frame();
        ASSERT_TRUE(Find("PlayerDragon"));
    }
};

}  // namespace

TEST_F(CollectorButtonTest, HiddenWhileTheCollectorIsLockedAndShownWhenItIsUnlocked) {
    struct Case {
        const char* name;
        bool unlocked;
    };
    for (Case c : {Case{"locked", false}, Case{"unlocked", true}}) {
        SCOPED_TRACE(c.name);
        // A new process on cleared data keeps the flag of one case out of the next.
        EndProcess();
        ClearData();
        Launch();
        store().SetBool(CONS::IS_COINS_COLLECTOR_ENABLED, c.unlocked);
        Frame();
        EXPECT_EQ(Shown("CoinsCollectorButton"), c.unlocked);
    }
}

TEST_F(CollectorButtonTest, CrackingTheGoldEggUnlocksTheCollectorAndShowsTheButton) {
    CrackTheEgg("GOLD");
    EXPECT_TRUE(collector().IsEnabled());
    EXPECT_TRUE(store().GetBool(CONS::IS_COINS_COLLECTOR_ENABLED));
    EXPECT_TRUE(Shown("CoinsCollectorButton"));
    // The stash starts empty and the rate is 2 a minute, so the immediate tick leaves 2.
    EXPECT_EQ(collector().GetCoins(), 2) << "the first tick comes with the unlock";
}

TEST_F(CollectorButtonTest, CrackingAnotherEggLeavesTheButtonAsItWas) {
    // Selected before the crack, so that the health written under RED belongs to the egg being
    // pressed.
    store().SetLong(CONS::SELECTED_EGG, int(EGG_TYPE::RED));
    CrackTheEgg("RED");
    EXPECT_FALSE(collector().IsEnabled());
    EXPECT_FALSE(Shown("CoinsCollectorButton"));
}

TEST_F(CollectorButtonTest, TheButtonOpensTheCollectorAndIsThereOnTheWayBack) {
    CrackTheEgg("GOLD");
    // Dropping the events of the crack lets the exact list below start at the tap.
    analytics->events.clear();
    Tap("CoinsCollectorButton");
    Frame();
    EXPECT_EQ(engine().activeSceneName(), "CoinsCollector");
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"fake_screen_view", "BUTTON_GO_TO_SCENE_CoinsCollector"}));
    EXPECT_EQ(analytics->events[0].parameters.front().second, "CoinsCollector");
    Tap("BackToTheEggButton");
    Frame();
    EXPECT_EQ(engine().activeSceneName(), "TheEgg");
    EXPECT_TRUE(Shown("CoinsCollectorButton")) << "no new load of the collector comes to show it";
}
