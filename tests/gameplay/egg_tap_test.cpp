// Tapping the egg in the main scene, through the pointer: what a tap pays and takes, the floating label, the
// switch that turns taps off, and the tap that cracks the egg.
#include "gameplay/DragonEggSetup.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "tests/gameplay/EggScene.h"

using namespace egg_test;

namespace {

// Lists the tap labels still in play. A label marked for destruction can remain a child of the
// canvas for a while, so it is left out here.
std::vector<engine::GameObject*> Labels(engine::Engine& e) {
    std::vector<engine::GameObject*> out;
    for (engine::Transform* t : e.Find("TapLabelsCanvas")->transform().children())
        if (!t->gameObject().destroyPending()) out.push_back(&t->gameObject());
    return out;
}

std::string LabelText(engine::GameObject* label) { return label->GetComponent<engine::Text>()->text; }

}  // namespace

TEST_F(EggScene, AFreshStartPlacesTheGoldEggWithAFullHealthBarAndNoFeedBar) {
    // Recording begins before the first frame so that the broadcasts of the start itself are
    // counted.
    BusRecorder bus({MessengerKeys::LoadPlayer, MessengerKeys::UpdateCoinsCounterUI, MessengerKeys::DragonFeed});
    Frame();

    engine::GameObject* egg = Find("PlayerEgg");
    ASSERT_TRUE(egg);
    EXPECT_EQ(egg->transform().parent()->gameObject().name(), "DragonEggWrapper");
    // Egg and dragon exclude each other: the dragon appears only once the egg's health is 0.
    EXPECT_FALSE(Find("PlayerDragon"));
    EXPECT_EQ(DragonEggSpawner::SelectedEggType(), EGG_TYPE::GOLD);
    HealthBar& health = *HealthBar::Instance;
    EXPECT_TRUE(health.gameObject().activeInHierarchy());
    EXPECT_EQ(health.slider->maxValue(), kGoldMaxHealth);
    EXPECT_EQ(health.slider->value(), kGoldMaxHealth);
    EXPECT_EQ(TextOf(health.currentPointsText), "800");
    EXPECT_EQ(TextOf(health.levelText), "1");
    // The two bars take turns in the same way, health for an egg and feed for a dragon.
    EXPECT_FALSE(FeedBar::Instance->gameObject().activeInHierarchy());
    EXPECT_EQ(TextOf(Find("CoinsCountText")->GetComponent<engine::Text>()), "0");
    EXPECT_EQ(GameManager::Coins(), 0);
    EXPECT_EQ(GameManager::TapPower(), 1);
    EXPECT_EQ(GameManager::TestTapsCount, 0);
    // No save time is stored yet, so no hunger is applied.
    EXPECT_EQ(bus.Count(MessengerKeys::LoadPlayer), 1);
    EXPECT_EQ(bus.Count(MessengerKeys::UpdateCoinsCounterUI), 1);
    EXPECT_EQ(bus.Count(MessengerKeys::DragonFeed), 0);
}

TEST_F(EggScene, EachTapOnTheEggPaysTheTapPowerAndTakesItFromTheHealth) {
    struct Case {
        int tapPower, taps;
    };
    // Three taps at power 1 pay 3 coins and leave 797 health; four at power 7 pay 28 and leave
    // 772. Both stay far from cracking the egg, which would swap the health bar for the feed bar.
    for (Case c : {Case{1, 3}, Case{7, 4}}) {
        SCOPED_TRACE(testing::Message() << "tap power " << c.tapPower << ", " << c.taps << " taps");
        FreshInstall();
        // Stored before the first frame, since the start of the run reads the tap power from the
        // store.
        store().SetInt(CONS::TAP_POWER, c.tapPower);
        BusRecorder bus({MessengerKeys::CandyConeSpawn, MessengerKeys::DragonEggTakeDamage});
        Frame();
        TapObject("PlayerEgg", c.taps);

        const int paid = c.tapPower * c.taps;
        EXPECT_EQ(GameManager::Coins(), paid);
        EXPECT_EQ(GameManager::TestTapsCount, c.taps);
        EXPECT_EQ(DragonEggSpawner::CurrentDragonEgg()->GetCurrentHealth(), kGoldMaxHealth - paid);
        EXPECT_EQ(TextOf(HealthBar::Instance->currentPointsText), std::to_string(kGoldMaxHealth - paid));
        EXPECT_EQ(HealthBar::Instance->slider->value(), kGoldMaxHealth - paid);
        EXPECT_EQ(TextOf(Find("CoinsCountText")->GetComponent<engine::Text>()), std::to_string(paid));
        EXPECT_EQ(bus.Count(MessengerKeys::DragonEggTakeDamage), c.taps);
        EXPECT_EQ(bus.Count(MessengerKeys::CandyConeSpawn), c.taps);
        EXPECT_EQ(PlayCount("eggTap"), c.taps);
        // Comparing with a vector of equal entries checks the number of events and the parameters
        // of each one at once.
        EXPECT_EQ(Events("MAIN_on_egg_tapped"), std::vector<sdk::AnalyticsParameters>(c.taps, {{"egg_type", "GOLD"}}));

        // The checks above read the running game; those below read what the quit left in the save.
        Quit();
        EXPECT_EQ(SavedInt(CONS::COINS_COUNT), paid);
        EXPECT_EQ(SavedInt(CONS::TAPS_COUNT), c.taps);
        EXPECT_EQ(SavedInt(CONS::CURRENT_EGG_HEALTH_ + std::string("GOLD")), kGoldMaxHealth - paid);
    }
}

TEST_F(EggScene, ATapThatMissesTheEggDoesNothing) {
    Frame();
    // A point in the corner of the screen, away from the egg. It must not pay, count, sound or
    // report anything.
    TapAt({4, 4});
    EXPECT_EQ(GameManager::Coins(), 0);
    EXPECT_EQ(GameManager::TestTapsCount, 0);
    EXPECT_TRUE(Labels(engine()).empty());
    EXPECT_TRUE(Events("MAIN_on_egg_tapped").empty());
    EXPECT_EQ(PlayCount("eggTap"), 0);
}

TEST_F(EggScene, TheTapLabelShowsThePowerRisesFromAboveTheFingerAndGoesPastTheTop) {
    store().SetInt(CONS::TAP_POWER, 7);
    Frame();
    const engine::Vec2 finger = *engine::LocateOnScreen(engine(), "PlayerEgg");
    // Pressed by hand with a single frame, so the label has made exactly one step when its height
    // is checked.
    engine().input().Press(finger);
    Frame();
    engine().input().Release(finger);

    std::vector<engine::GameObject*> labels = Labels(engine());
    ASSERT_EQ(labels.size(), 1u);
    // The Ref becomes false when the label is destroyed, so the loop below can watch it without
    // touching a dead pointer.
    engine::Ref<engine::GameObject> label = labels[0];
    EXPECT_EQ(LabelText(label.get()), "- 7");
    // 150 px above the finger, then the first step's 6 at once (UI space has y up).
    const float fingerY = float(engine().application().screenHeight) - finger.y;
    EXPECT_FLOAT_EQ(label->transform().position().y, fingerY + 150 + 6);

    const float top = float(engine().application().screenHeight);
    float lastY = label->transform().position().y;
    int frames = 0;
    // The limit turns a label that never leaves into a failed check instead of an endless loop.
    while (label && frames < 200) {
        Frame();
        ++frames;
        // The label may have gone during this very frame, so it is tested again before its
        // position is read.
        if (!label) break;
        const float y = label->transform().position().y;
        EXPECT_GT(y, lastY);
        EXPECT_LE(y, top) << "a label past the top must be gone by the end of its step";
        lastY = y;
    }
    EXPECT_FALSE(label) << "the label never left";
    // Tighter than the loop's limit: at most 100 frames, which is also the time the cracking test
    // gives its label.
    EXPECT_LT(frames, 101);
}

TEST_F(EggScene, TapsAreIgnoredWhileTheEggIsSwitchedOff) {
    Frame();
    EggHelper::AllowTappingOnCurrentDragon(false);  // no dragon yet: nothing to switch
    // The switch must stop the whole answer to a tap, so the coins, the label, the event and the
    // sound are each checked.
    EggHelper::AllowTappingOnCurrentEgg(false);
    TapObject("PlayerEgg", 2);
    EXPECT_EQ(GameManager::Coins(), 0);
    EXPECT_TRUE(Labels(engine()).empty());
    EXPECT_TRUE(Events("MAIN_on_egg_tapped").empty());
    EXPECT_EQ(PlayCount("eggTap"), 0);

    EggHelper::AllowTappingOnCurrentEgg(true);
    TapObject("PlayerEgg");
    // One coin for one tap: those made while the egg was off were dropped, not kept for later.
    EXPECT_EQ(GameManager::Coins(), 1);
    EXPECT_EQ(Events("MAIN_on_egg_tapped").size(), 1u);
}

TEST_F(EggScene, TheCrackingTapHatchesTheDragonAndStillGivesItsFeedback) {
    // A power of 3 against 2 health makes the first tap overshoot, so the crack, the payment and
    // the stop at 0 are tested together.
    store().SetInt(CONS::CURRENT_EGG_HEALTH_ + std::string("GOLD"), 2);
    store().SetInt(CONS::TAP_POWER, 3);
    store().SetInt(CONS::PLAYER_LEVEL, 5);
    Frame();
    BusRecorder bus(
        {MessengerKeys::DragonEggCracked, MessengerKeys::DragonEggTakeDamage, MessengerKeys::CandyConeSpawn});
    bool eggThroughTheFrame = false;
    // The late-frame hook looks for the egg after the tap has been handled but before the frame is
    // over. It runs again in later frames and overwrites the flag, so the flag has to be read
    // right after the one tap frame.
    engine().AddFrameHook(engine::FramePhase::LateFrame,
                          [&](float) { eggThroughTheFrame = Find("PlayerEgg") != nullptr; });

    const engine::Vec2 finger = *engine::LocateOnScreen(engine(), "PlayerEgg");
    engine().input().Press(finger);
    Frame();
    engine().input().Release(finger);

    // The egg must last through the frame that cracks it, so that the rest of the tap can still
    // give its feedback; once the frame is over it is gone.
    EXPECT_TRUE(eggThroughTheFrame);
    EXPECT_FALSE(Find("PlayerEgg"));
    ASSERT_TRUE(Find("PlayerDragon"));
    // The damage and the candy cone still follow the crack, so hatching does not cut the tap
    // short.
    EXPECT_EQ(bus.heard,
              (std::vector<MessengerKeys>{MessengerKeys::DragonEggCracked, MessengerKeys::DragonEggTakeDamage,
                                          MessengerKeys::CandyConeSpawn}));
    // The whole tap power is paid, though only 2 health remained.
    EXPECT_EQ(GameManager::Coins(), 3);
    EXPECT_EQ(GameManager::TestTapsCount, 1);
    EXPECT_EQ(DragonEggSpawner::CurrentDragonEgg()->GetCurrentHealth(), 0);
    // The crack raises the stored level 5 by one, and the bar's level text follows even though the
    // bar is hidden.
    EXPECT_EQ(LevelManager::GetPlayerLevel(), 6);
    EXPECT_EQ(TextOf(HealthBar::Instance->levelText), "6");
    EXPECT_FALSE(HealthBar::Instance->gameObject().activeInHierarchy());
    EXPECT_TRUE(FeedBar::Instance->gameObject().activeInHierarchy());
    // No feed was stored for this dragon, so it hatches with the starting 200.
    EXPECT_EQ(TextOf(FeedBar::Instance->currentPointsText), "200/600");

    auto* explosion = Find("EggExplosion")->GetComponent<engine::ParticleSystem>();
    // The burst takes its colour from the egg that cracked, not from a fixed setting.
    EXPECT_EQ(explosion->startColor, DragonEggSpawner::CurrentDragonEgg()->GetParticleColor());
    EXPECT_TRUE(explosion->IsAlive());
    EXPECT_EQ(Events("MAIN_dragon_egg_cracked"), (std::vector<sdk::AnalyticsParameters>{{{"egg_type", "GOLD"}}}));
    EXPECT_EQ(Events("MAIN_on_egg_tapped").size(), 1u);
    EXPECT_EQ(PlayCount("eggTap"), 1);

    // The label of the last tap outlives its egg and still leaves past the top.
    std::vector<engine::GameObject*> labels = Labels(engine());
    ASSERT_EQ(labels.size(), 1u);
    engine::Ref<engine::GameObject> label = labels[0];
    // A hundred frames are enough for the label to pass the top, although the egg it came from no
    // longer exists.
    Frames(100);
    EXPECT_FALSE(label);

    Quit();
    EXPECT_EQ(SavedInt(CONS::PLAYER_LEVEL), 6);
    EXPECT_EQ(SavedInt(CONS::CURRENT_EGG_HEALTH_ + std::string("GOLD")), 0);
    EXPECT_EQ(SavedInt(CONS::COINS_COUNT), 3);
}

TEST_F(EggScene, AfterTheCrackTheEggIsGoneForGoodAndTheDragonComesBackNextRun) {
    // One health and the default tap power of 1: a single tap cracks the egg.
    store().SetInt(CONS::CURRENT_EGG_HEALTH_ + std::string("GOLD"), 1);
    Frame();
    TapObject("PlayerEgg");
    ASSERT_TRUE(Find("PlayerDragon"));

    Relaunch();
    Frame();
    EXPECT_FALSE(Find("PlayerEgg"));
    EXPECT_TRUE(Find("PlayerDragon"));
    // The level went from 1 to 2 at the crack and stays there: starting again with an egg already
    // at 0 health must not count as another crack.
    EXPECT_EQ(LevelManager::GetPlayerLevel(), 2);
    EXPECT_FALSE(HealthBar::Instance->gameObject().activeInHierarchy());
    EXPECT_EQ(TextOf(FeedBar::Instance->currentPointsText), "200/600");
}
