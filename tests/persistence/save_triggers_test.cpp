/*
 * Checks what makes the game save: the thirty-second timer, a scene load, a pause and a quit.
 * Before the file is written, a pre-save step lets other parts of the game put their values into
 * the store. The tests count runs of that step through saves_ and the economy hook, and finished
 * saves through the log and the file. Play() must come first, since the timer is armed in the
 * first frame.
 */
#include <gtest/gtest.h>

#include <functional>

#include "StoreRun.h"

namespace {

class SaveTriggersTest : public StoreRun {
protected:
    // Starts the game and runs its first frame, in which the store's start step arms the timer.
    void Play() {
        Launch();
        engine().Step(0.0f);
    }
    void StepSeconds(double seconds, float dt = 0.5f) {
        // The small margin keeps rounding errors in the running sum from adding a step: 29.5 s at
        // 0.5 s a frame is 59 steps, and one more makes 30 s.
        for (double t = 0; t + 1e-9 < seconds; t += dt) engine().Step(dt);
    }
    int SavedLines() const { return int(LoggedCount("Saved")); }
};

TEST_F(SaveTriggersTest, TheTimerSavesAfterThirtySecondsAndEveryThirtyAfter) {
    Play();
    StepSeconds(29.5);
    EXPECT_EQ(saves_->Count(), 0);
    EXPECT_FALSE(fs::exists(SavePath()));
    StepSeconds(0.5);
    EXPECT_EQ(saves_->Count(), 1);
    EXPECT_EQ(SavedLines(), 1);
    EXPECT_TRUE(fs::exists(SavePath()));
    StepSeconds(30);
    EXPECT_EQ(saves_->Count(), 2);
    EXPECT_EQ(SavedLines(), 2);
}

TEST_F(SaveTriggersTest, EachTriggerRunsThePreSaveStepOnce) {
    struct Case {
        const char* name;
        std::function<void(engine::Engine&)> trigger;
        int saves;
    };
    // Resuming sends the same message as pausing, with false, and must not save.
    const Case cases[] = {
        {"scene load", [](engine::Engine& e) { e.LoadSceneNow("CoinsCollector"); }, 1},
        {"pause", [](engine::Engine& e) { e.SendApplicationPause(true); }, 1},
        {"resume", [](engine::Engine& e) { e.SendApplicationPause(false); }, 0},
        {"quit", [](engine::Engine& e) { e.SendApplicationQuit(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the file left by the case before, so that its existence below tells about this
        // trigger alone.
        fs::remove(SavePath());
        Play();
        int economy = 0;
        DataHelper::onSaveEconomy = [&] { ++economy; };
        c.trigger(engine());
        EXPECT_EQ(saves_->Count(), c.saves);
        EXPECT_EQ(economy, c.saves);
        EXPECT_EQ(SavedLines(), c.saves);
        EXPECT_EQ(fs::exists(SavePath()), c.saves > 0);
    }
}

TEST_F(SaveTriggersTest, ThePreSaveStepsWritesReachTheFileItPrecedes) {
    Play();
    Messenger::ResetStatics();
    struct Collector {
        DataHelper* store;
        void OnSavePlayer() { store->SetInt("DIAMONDS_COUNT", 3); }
    } collector{&store()};
    // The listener and the economy hook both write to the store during the pre-save step. Finding
    // their values in the file proves that the dictionaries were encoded after both had run.
    Messenger::AddListener(MessengerKeys::SavePlayer, &collector, &Collector::OnSavePlayer);
    DataHelper::onSaveEconomy = [this] { store().SetInt("COINS_COUNT", 120); };
    engine().clock().Shift(127);  // 1 700 000 127 s becomes the float 1 700 000 128

    engine().SendApplicationPause(true);
    nrbf::SaveData onDisk = DecodeFile(SavePath());
    // Find() gives a null pointer for an absent key, so this must stop the test before the
    // dereferences below.
    ASSERT_TRUE(onDisk.IntValues.Find("DIAMONDS_COUNT") && onDisk.IntValues.Find("COINS_COUNT"));
    EXPECT_EQ(*onDisk.IntValues.Find("DIAMONDS_COUNT"), 3);
    EXPECT_EQ(*onDisk.IntValues.Find("COINS_COUNT"), 120);
    ASSERT_TRUE(onDisk.FloatValues.Find("PAUSE_QUIT_TIME"));
    EXPECT_EQ(*onDisk.FloatValues.Find("PAUSE_QUIT_TIME"), 1700000128.0f);
}

TEST_F(SaveTriggersTest, ALaterSceneLoadSavesOnceThroughTheSurvivingStore) {
    Play();
    engine().LoadSceneNow("CoinsCollector");
    engine().LoadSceneNow("TheEgg");  // brings a second context, which removes itself
    engine().Step(0.0f);
    // One save for each scene load. A second store left alive would add its own timer, and the
    // thirty seconds below would end at 4, not 3.
    EXPECT_EQ(saves_->Count(), 2);
    StepSeconds(30);
    EXPECT_EQ(saves_->Count(), 3);  // one timer, not two
}

}  // namespace
