// What the player sees and hears in answer: the new level at the crack, the hint to feed the dragon that has
// just hatched, the dragon's bite, its hungry look, and a tap on a pickup over the egg.
#include "gameplay/CandyConeSpawnManager.h"
#include "gameplay/DragonFeedback.h"
#include "gameplay/LevelUpBanner.h"
#include "gameplay/PlusSpawner.h"
#include "gameplay/TapHint.h"
#include "persistence/GameSettings.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

#include "EggScene.h"

using namespace egg_test;

namespace {

const std::string kGoldHealth = CONS::CURRENT_EGG_HEALTH_ + std::string("GOLD");
const std::string kGoldFeed = CONS::CURRENT_FEED_ + std::string("GOLD");

// Gives the tests a scene one tap from hatching and short ways to the parts that answer the
// player. dragon() dereferences what it finds, so it may be called only once the dragon exists.
class Feedback : public EggScene {
protected:
    // The gold egg one tap from cracking at this level; the run started.
    void OneTapFromCracking(int level) {
        // Level and health go into the store before Frame(), because the first frame builds the
        // scene from them.
        store().SetInt("PLAYER_LEVEL", level);
        store().SetInt(kGoldHealth, 1);
        Frame();
    }
    void Crack() {
        TapObject("PlayerEgg");
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(Live("PlayerDragon"));
    }
    LevelUpBanner& banner() { return *Find("LevelUpBanner")->GetComponent<LevelUpBanner>(); }
    TapHint& hint() { return *Find("TapHint")->GetComponent<TapHint>(); }
    DragonFeedback& dragon() { return *Find("PlayerDragon")->GetComponent<DragonFeedback>(); }
    // False for a panel that no longer exists as well as for one that is switched off.
    bool PanelUp(const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeSelf(); }
};

}  // namespace

TEST_F(Feedback, TheCrackShowsTheNewLevelWithABurstAndTheJingleThenItGoes) {
    OneTapFromCracking(4);
    EXPECT_FALSE(PanelUp(banner().panel));
    // Counted before the crack, so the check below measures only the jingle that the crack adds.
    const int jingles = PlayCount("rewardEarned");
    Crack();
    ASSERT_TRUE(PanelUp(banner().panel));
    EXPECT_EQ(TextOf(banner().levelText), "Level 5!");
    EXPECT_TRUE(banner().burst->isPlaying());
    EXPECT_EQ(PlayCount("rewardEarned"), jingles + 1);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(banner().panel->transform().localScale().x, 1);  // popped in and settled
    // Together with the half second above this passes the full show time, so the banner must have
    // closed by itself.
    Seconds(LevelUpBanner::kShowSeconds);
    EXPECT_FALSE(PanelUp(banner().panel));
}

TEST_F(Feedback, TheLevelIsSaidInThePlayersLanguageAndShownAtRestWithReducedMotion) {
    // Language and motion setting are both in place before the first frame starts the run.
    engine().application().systemLanguage = int(engine::SystemLanguage::Russian);
    Settings still;
    still.reducedMotion = true;
    GameSettings::Set(still);
    OneTapFromCracking(41);
    Crack();
    ASSERT_TRUE(PanelUp(banner().panel));
    EXPECT_EQ(TextOf(banner().levelText), "Уровень 42!");
    // With reduced motion there is no pop-in: the panel is at full size in the frame it appears,
    // and the check after five more frames shows that no animation starts late.
    EXPECT_EQ(banner().panel->transform().localScale(), engine::Vec3::one());
    EXPECT_FALSE(banner().burst->isPlaying());
    Frames(5);
    EXPECT_EQ(banner().panel->transform().localScale(), engine::Vec3::one());
}

TEST_F(Feedback, AHatchedDragonIsOfferedFoodUntilItsFirstBiteAndEachBiteSquashesIt) {
    OneTapFromCracking(1);
    Crack();
    EXPECT_EQ(hint().shown(), TapHint::Shown::FeedDragon);
    EXPECT_TRUE(PanelUp(hint().panel));
    EXPECT_EQ(TextOf(hint().hintText), "Tap the dragon to feed it!");

    // The first bite does two things: it removes the hint and starts the squash.
    TapObject("PlayerDragon");
    EXPECT_FALSE(PanelUp(hint().panel));
    EXPECT_GT(dragon().squash(), 0);
    engine::Transform& model = dragon().model->transform();
    EXPECT_LT(model.localScale().y, model.localScale().x);  // lower and wider
    Seconds(0.5);
    // Exactly 0, not just small: the squash must end, or the model would stay slightly flattened.
    EXPECT_EQ(dragon().squash(), 0);
    EXPECT_FLOAT_EQ(model.localScale().y, model.localScale().x);  // back on its feet
}

TEST_F(Feedback, AFullDragonIsNeitherOfferedFoodNorSquashedByATap) {
    store().SetInt(kGoldHealth, 0);
    // At the maximum a tap feeds nothing, so there is no bite to answer and no reason for a hint.
    store().SetInt(kGoldFeed, kGoldMaxFeed);
    Frame();
    EXPECT_EQ(hint().shown(), TapHint::Shown::None);
    EXPECT_FALSE(PanelUp(hint().panel));
    TapObject("PlayerDragon");
    EXPECT_EQ(dragon().squash(), 0);
}

// The limit itself is not hungry: 149 of 600 is below a quarter, 150 is not. Mesh, tint and the
// tilt of the head must all change together.
TEST_F(Feedback, BelowAQuarterOfItsFeedTheDragonLooksHungryAndNeverSmiles) {
    struct Case {
        int feed;
        bool hungry;
    };
    // The gold dragon's maximum is 600: a quarter is 150.
    for (const Case& c : {Case{0, true}, Case{149, true}, Case{150, false}, Case{600, false}}) {
        SCOPED_TRACE(testing::Message() << "feed " << c.feed);
        FreshInstall();
        store().SetInt(kGoldHealth, 0);
        store().SetInt(kGoldFeed, c.feed);
        Frame();
        DragonFeedback& d = dragon();
        EXPECT_EQ(d.hungry(), c.hungry);
        EXPECT_EQ(d.snout->mesh, c.hungry ? d.hungryMouth : d.happyMouth);
        // Without this the mesh check above would pass even if both mouths were the same mesh.
        EXPECT_NE(d.hungryMouth, d.happyMouth);
        EXPECT_EQ(d.snout->tint, c.hungry ? DragonFeedback::kHungryTint : engine::Color::white());
        // The head is at its neutral rotation exactly when the dragon is not hungry; comparing the
        // two truth values covers both directions.
        EXPECT_EQ(d.head->transform().localRotation() == engine::Quat::identity(), !c.hungry);
    }
}

TEST_F(Feedback, FoodThatLiftsItPastAQuarterBringsTheSmileBack) {
    store().SetInt(kGoldHealth, 0);
    // One bite adds 5, and 145 + 5 = 150 lands exactly on the limit, where hunger ends.
    store().SetInt(kGoldFeed, 145);
    Frame();
    ASSERT_TRUE(dragon().hungry());
    TapObject("PlayerDragon");
    EXPECT_EQ(store().GetInt(kGoldFeed), 150);
    EXPECT_FALSE(dragon().hungry());
    EXPECT_EQ(dragon().snout->mesh, dragon().happyMouth);
}

// The egg's tap test casts its ray into the scene, which the interface does not stop: a pickup that has
// risen in front of the egg bursts, and the egg under it takes the tap as well.
TEST_F(Feedback, ATapOnAPickupInFrontOfTheEggAlsoTapsTheEgg) {
    store().SetString(CONS::LAST_DIAMONDS_REWARDED_TIME, "12/22/2026 20:30:00");  // no announcement in the way
    Frame();
    auto* spawner = Find("CandyConeSpawnArea")->GetComponent<CandyConeSpawnManager>();
    // Chances of 0 and 100 take the luck out of the first tap: it has to send up a candy cane.
    spawner->diamondSpawnChance = 0;
    spawner->candyCaneSpawnChance = 100;
    TapObject("PlayerEgg");
    // Read after the tap that made the pickup, so only the second tap is measured.
    const int taps = GameManager::TestTapsCount;
    std::vector<engine::GameObject*> rising = spawner->RisingPickups();
    ASSERT_FALSE(rising.empty());
    engine::GameObject& pickup = *rising.back();
    const engine::Vec2 egg = *engine::LocateOnScreen(engine(), "PlayerEgg");
    // The pickup lives in UI space, so the egg's screen point is converted before the pickup is
    // moved over it.
    pickup.transform().setPosition(engine::ScreenToUIWorld(engine(), egg));
    // Switched off again so that the second tap does not send up another candy cane.
    spawner->candyCaneSpawnChance = 0;
    TapAt(egg);
    EXPECT_TRUE(pickup.GetComponent<PlusSpawner>()->clicked);
    EXPECT_EQ(GameManager::TestTapsCount, taps + 1);
}

TEST_F(Feedback, TheHintsArrowBobsWhileShownAndStaysStillWithReducedMotion) {
    for (bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        FreshInstall();
        Settings settings;
        settings.reducedMotion = reduced;
        GameSettings::Set(settings);
        Frame();
        auto* arrow = hint().arrow->GetComponent<engine::RectTransform>();
        // Taken while the hint is up but before time passes, as the place the arrow must return
        // to.
        const engine::Vec2 rest = arrow->anchoredPosition();
        Seconds(TapHint::kArrowBobSeconds / 2);
        // One line for both runs: the arrow must still be at rest with reduced motion and must
        // have moved without it.
        EXPECT_EQ(arrow->anchoredPosition() == rest, reduced);
        TapObject("PlayerEgg");
        Frames(3);
        EXPECT_FALSE(PanelUp(hint().panel));
        // Hiding the hint also puts the arrow back, so a bob cut off halfway does not leave it
        // displaced for the next hint.
        EXPECT_EQ(arrow->anchoredPosition(), rest);
    }
}
