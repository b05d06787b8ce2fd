// The first-steps hint under the bars.
#include "gameplay/TapHint.h"

#include "EggScene.h"

using namespace egg_test;

TEST_F(EggScene, TheHintSaysWhatToTapInThePlayersLanguageAndGoesWithTheFirstTap) {
    Frame();
    EXPECT_TRUE(Live("TapHintPanel"));
    EXPECT_EQ(TextOf(Find("TapHint")->GetComponent<TapHint>()->hintText), "Tap the egg to hatch a dragon!");
    TapObject("PlayerEgg");
    EXPECT_FALSE(Live("TapHintPanel"));

    // The second case needs its own start. The device language and the stored health are set after
    // the relaunch and before its first frame, so the first text shown already follows both:
    // health 0 turns the hint to the dragon, which then takes the tap.
    Relaunch();
    engine().application().systemLanguage = int(engine::SystemLanguage::Russian);
    store().SetInt(CONS::CURRENT_EGG_HEALTH_ + std::string("GOLD"), 0);  // the dragon has hatched
    Frame();
    EXPECT_TRUE(Live("TapHintPanel"));
    EXPECT_EQ(TextOf(Find("TapHint")->GetComponent<TapHint>()->hintText), "Нажимайте на дракона, чтобы покормить его!");
    TapObject("PlayerDragon");
    EXPECT_FALSE(Live("TapHintPanel"));
}
