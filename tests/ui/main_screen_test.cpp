// The main screen's controller in the running scene: the tap power counter, the sound switch and its icons,
// the music of the egg in play, the coins collector's unlock and the leaderboard button.
#include <algorithm>
#include <cmath>

#include "collectors/CoinsCollector.h"
#include "platform/engine/audio/AudioSource.h"
#include "tests/shop/ShopScene.h"
#include "ui/UIController.h"

using namespace shop_test;

namespace {

// Writes the choice straight into the store, past the shop's own buttons. The tests call it before
// the first frame or while the shop is open, so the main scene finds the new egg when it starts.
void SelectEgg(DataHelper& store, EGG_TYPE type) { store.SetLong(CONS::SELECTED_EGG, int64_t(type)); }

}  // namespace

class MainScreenScene : public ShopScene {
protected:
    // Reads the clip that is set, muted or not. With no clip it answers "none", so a comparison
    // fails with a readable text instead of going through a null pointer.
    std::string Music() {
        const auto& clip = Object("Music").GetComponent<engine::AudioSource>()->clip;
        return clip ? clip->name : "none";
    }
    std::string PowerCounter() { return TextOf(UIController::Instance->_powerCounterText); }
    // Which of the sound button's two icons show: the "on" icon first.
    std::pair<bool, bool> SoundIcons() {
        // at() throws when the button has fewer than two images, so a changed scene fails the test
        // here rather than reading past the end.
        auto icons = Object("SoundButton").GetComponentsInChildren<engine::Image>(true);
        return {icons.at(0)->enabled(), icons.at(1)->enabled()};
    }
};

TEST_F(MainScreenScene, TheCounterShowsTheTapPowerAfterEveryChange) {
    // Stored before the first frame, so the counter has to take its first text from the saved
    // power.
    store().SetInt(CONS::TAP_POWER, 12);
    Frame();
    EXPECT_EQ(PowerCounter(), "+12");
    // Thousands and billions are shortened by cutting, not rounding: 2147483647 is 2.147 billion
    // and shows as 2.14, where rounding would give 2.15. It is also the largest value a 32-bit
    // power can hold.
    const std::pair<int, const char*> cases[] = {{5, "+5"}, {0, "+0"}, {123456, "+123K"}, {2147483647, "+2.14B"}};
    for (auto [power, shown] : cases) {
        GameManager::SetTapPower(power);
        // No frame runs between the change and this check, so the counter must be rewritten within
        // the SetTapPower call itself.
        EXPECT_EQ(PowerCounter(), shown);
    }
    GameManager::Instance->LoadPlayer();  // the saved power again, announced by LoadPlayer
    // 12 comes back although the power was just 2147483647, so SetTapPower changed the power in
    // play and left the stored one alone.
    EXPECT_EQ(PowerCounter(), "+12");
}

TEST_F(MainScreenScene, TheSoundButtonSwitchesTheAudioAndItsIconAndTwoPressesComeBack) {
    Frame();
    auto& music = *Object("Music").GetComponent<engine::AudioSource>();
    EXPECT_EQ(SoundIcons(), std::make_pair(true, false));
    EXPECT_FALSE(music.mute());

    TapObject("SoundButton");
    EXPECT_EQ(SoundIcons(), std::make_pair(false, true));
    EXPECT_TRUE(music.mute());
    // The logged state is the opposite of mute: False goes with a muted source, True with an
    // audible one.
    EXPECT_TRUE(engine().log().Contains("musicState False"));

    TapObject("SoundButton");
    EXPECT_EQ(SoundIcons(), std::make_pair(true, false));
    EXPECT_FALSE(music.mute());
    EXPECT_TRUE(engine().log().Contains("musicState True"));
}

TEST_F(MainScreenScene, TheMusicFollowsTheEggInPlayAtStartAndAfterTheShop) {
    struct Case {
        EGG_TYPE atStart, chosenInShop;
        const char *musicAtStart, *musicAfterShop;
    };
    // One case goes to the Christmas egg, one leaves it and one keeps its egg. Of the eggs used
    // here only CHRISTMAS has a clip of its own; the others share "tropical".
    for (Case c : {Case{EGG_TYPE::GOLD, EGG_TYPE::CHRISTMAS, "tropical", "jingleBellsInstrumental"},
                   Case{EGG_TYPE::CHRISTMAS, EGG_TYPE::BLACK, "jingleBellsInstrumental", "tropical"},
                   Case{EGG_TYPE::RED, EGG_TYPE::RED, "tropical", "tropical"}}) {
        SCOPED_TRACE(testing::Message() << EggTypeName(c.atStart) << " then " << EggTypeName(c.chosenInShop));
        // Each case begins from a new install, so the egg chosen in the case before cannot decide
        // this one's music.
        FreshInstall();
        InstallAds();
        SelectEgg(store(), c.atStart);
        Frame();
        EXPECT_EQ(Music(), c.musicAtStart);
        GoToShop();
        // The egg changes in the store while the shop is open, so the music can only be right if
        // it is chosen again on the way back.
        SelectEgg(store(), c.chosenInShop);
        GoBack();
        EXPECT_EQ(DragonEggSpawner::SelectedEggType(), c.chosenInShop);
        EXPECT_EQ(Music(), c.musicAfterShop);
    }
}

TEST_F(MainScreenScene, OnlyTheGoldEggsCrackUnlocksTheCoinsCollector) {
    struct Case {
        EGG_TYPE egg;
        bool unlocks;
    };
    for (Case c : {Case{EGG_TYPE::RED, false}, Case{EGG_TYPE::GOLD, true}}) {
        SCOPED_TRACE(EggTypeName(c.egg));
        FreshInstall();
        InstallAds();
        SelectEgg(store(), c.egg);
        // The health key is the prefix followed by the egg's type name. One point of health, saved
        // before the first frame, lets the single tap below crack the egg.
        store().SetInt(CONS::CURRENT_EGG_HEALTH_ + std::string(EggTypeName(c.egg)), 1);
        Frame();
        EXPECT_FALSE(Shown("CoinsCollectorButton"));
        TapObject("PlayerEgg");
        // The dragon proves that the egg did crack. Without this check the RED case would pass
        // even if the tap had missed, since it expects nothing to be unlocked.
        ASSERT_TRUE(Find("PlayerDragon"));
        EXPECT_EQ(Shown("CoinsCollectorButton"), c.unlocks);
        EXPECT_EQ(CoinsCollector::Instance->IsEnabled(), c.unlocks);
        // The button, the collector and the store have to agree; a missing stored flag would lose
        // the unlock at the next start.
        EXPECT_EQ(store().GetBool(CONS::IS_COINS_COLLECTOR_ENABLED), c.unlocks);
    }
}

TEST_F(MainScreenScene, TheCoinsCollectorButtonShowsTheSavedUnlockWhenTheCollectorLoads) {
    for (bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked ? "unlocked" : "locked");
        FreshInstall();
        InstallAds();
        store().SetBool(CONS::IS_COINS_COLLECTOR_ENABLED, unlocked);
        Frame();
        EXPECT_EQ(Shown("CoinsCollectorButton"), unlocked);
        // The logged line shows that the button's state was really set from the saved value. In
        // the locked case a button that was merely hidden from the beginning would look the same.
        EXPECT_TRUE(engine().log().Contains(std::string("@@ *UIController* UpdateCoinsCollectorButtonState(): ") +
                                            (unlocked ? "True" : "False")));
    }
}

TEST_F(MainScreenScene, TheLeaderboardButtonAppearsOnSignInAndOpensTheLeaderboard) {
    // The running platform joins the fake service's served set before the first frame, ahead of
    // the sign-in that is answered below.
    gameServices->served.insert(engine().application().platform);
    Frame();
    EXPECT_FALSE(Shown("LeaderboardButton"));
    ASSERT_TRUE(gameServices->AnswerSignIn(sdk::SignInStatus::Success));
    Frame();
    EXPECT_TRUE(Shown("LeaderboardButton"));

    // It shakes for a second and comes to rest at its own size; a second sign-in during the shake too.
    engine::Transform& button = Object("LeaderboardButton").transform();
    // The greatest deviation over 30 frames is kept, because a shake passes through its normal
    // size and a single frame could catch it there.
    float largest = 0;
    for (int i = 0; i < 30; ++i) {
        Frame();
        largest = std::max(largest, std::abs(button.localScale().x - 1.0f));
    }
    EXPECT_GT(largest, 0.05f);
    // The first shake is still under way here. A second one that took the current, distorted size
    // as its rest size would end at the wrong scale, which the exact comparison below would show.
    // The 1.1 seconds outlast a full new shake.
    Messenger::Broadcast(MessengerKeys::GooglePlayAuthOK);
    Seconds(1.1);
    EXPECT_EQ(button.localScale(), engine::Vec3::one());

    TapObject("LeaderboardButton");
    EXPECT_EQ(gameServices->shownLeaderboards, std::vector<std::string>{"dragonegg.feedamount"});
}

TEST_F(MainScreenScene, ASecondControllerRemovesItself) {
    Frame();
    engine::GameObject* second = engine().CreateObject("SecondUIController");
    second->AddComponent<UIController>();
    // The message is expected straight after AddComponent, before a frame has run; the object
    // itself is looked for only after the next frame.
    EXPECT_TRUE(engine().log().Contains("Multiple instances of UIController detected!"));
    Frame();
    EXPECT_FALSE(Find("SecondUIController"));
    // Compares addresses: the surviving instance must still be the one on the scene's own object,
    // not the newcomer that has just gone.
    EXPECT_EQ(&UIController::Instance->gameObject(), Find("UIController"));
}
