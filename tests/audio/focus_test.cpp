// The two focus handles share one shape but not their state: the host's focus news for the sound switch
// never reaches the clip library's players, and the other way round.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AppFocusHandle.h"
#include "audio/AudioFocus.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"

namespace {

// Checks that two classes with static focus events keep their listeners and their initialised
// flags apart. That static state outlives an engine, so the fixture resets all statics both before
// and after a test. One test records calls in the order heard; the other initialises one class,
// then the other, and ends with a reset that must clear both flags.
class FocusTest : public ::testing::Test {
protected:
    FocusTest() { engine::ResetAllStatics(); }
    ~FocusTest() override { engine::ResetAllStatics(); }
    engine::Engine engine;
};

TEST_F(FocusTest, EachHandleReachesOnlyItsOwnListeners) {
    std::vector<std::string> heard;
    engine::Connection a = AudioFocus::OnFocus.Connect([&] { heard.push_back("audio focus"); });
    engine::Connection b = AudioFocus::OnUnfocus.Connect([&] { heard.push_back("audio unfocus"); });
    engine::Connection c = AppFocusHandle::OnFocus.Connect([&] { heard.push_back("app focus"); });
    engine::Connection d = AppFocusHandle::OnUnfocus.Connect([&] { heard.push_back("app unfocus"); });
    // The calls alternate between the classes, so a shared listener list would add an extra entry
    // and a swapped event would show up as a wrong name in the sequence.
    AudioFocus::UnFocus();
    AppFocusHandle::Focus();
    AppFocusHandle::UnFocus();
    AudioFocus::Focus();
    EXPECT_EQ(heard, (std::vector<std::string>{"audio unfocus", "app focus", "app unfocus", "audio focus"}));
}

TEST_F(FocusTest, EachInitialisesOnItsOwnAndOnlyTheSoundSwitchSaysSo) {
    engine.RegisterScene("A", [](engine::Engine&) {});
    AppFocusHandle::InitializeAfterFirstScene(engine);
    engine.LoadSceneNow("A");
    EXPECT_TRUE(AppFocusHandle::IsInitialized());
    EXPECT_FALSE(AudioFocus::IsInitialized());
    EXPECT_FALSE(engine.log().Contains("Initialize()"));

    AudioFocus::InitializeAfterFirstScene(engine);
    // AudioFocus was registered after the first load, so the scene is loaded again before its flag
    // is checked.
    engine.LoadSceneNow("A");
    EXPECT_TRUE(AudioFocus::IsInitialized());
    EXPECT_EQ(engine.log().Count("### AudioFocus Initialize()"), 1u);

    engine::ResetAllStatics();
    EXPECT_FALSE(AppFocusHandle::IsInitialized() || AudioFocus::IsInitialized());
}

}  // namespace
