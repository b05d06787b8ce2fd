// The first-steps hint under the bars.
#include "gameplay/TapHint.h"

#include "EggScene.h"

using namespace egg_test;

TEST_F(EggScene, TheHintSaysWhatToTapInThePlayersLanguageAndGoesWithTheFirstTap) {
    Frame();
    engine::GameObject* hint = Find("TapHint");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(TextOf(hint->GetComponent<TapHint>()->hintText), "Tap the egg to hatch a dragon!");
    TapObject("PlayerEgg");
    EXPECT_EQ(Find("TapHint"), nullptr);

    Relaunch();
    engine().application().systemLanguage = int(engine::SystemLanguage::Russian);
    store().SetInt(CONS::CURRENT_EGG_HEALTH_ + std::string("GOLD"), 0);  // the dragon has hatched
    Frame();
    hint = Find("TapHint");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(TextOf(hint->GetComponent<TapHint>()->hintText), "Нажимайте на дракона, чтобы покормить его!");
    TapObject("PlayerDragon");
    EXPECT_EQ(Find("TapHint"), nullptr);
}
