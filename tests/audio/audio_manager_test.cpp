// The game's audio manager: the on/off switch, music changes, effects, focus, and the mixer volume.
#include <gtest/gtest.h>

#include <memory>

#include "audio/AudioFocus.h"
#include "audio/AudioManager.h"
#include "audio/AudioMixerVolume.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"
#include "tests/support/ParamName.h"

namespace {

// Exercises the manager against a silent output, which records play counts by clip name and the
// volume of each voice, so nothing has to be heard. The clips built here hold 1000 samples per
// second of constant level, so only their name and length matter. Start makes the two sources and
// the manager and steps the engine once; the tests then call the manager or AudioFocus and read
// the sources and the output. The manager's instance and the focus state are static and shared
// between tests, so the fixture resets them before and after each one. The volume cases need no
// manager and build an engine of their own.
engine::AudioClipPtr Clip(const char* name, float seconds = 1.0f) {
    auto c = std::make_shared<engine::AudioClip>();
    c->name = name;
    c->sampleRate = 1000;
    c->samples.assign(size_t(seconds * 1000), 100);
    return c;
}

class AudioManagerTest : public ::testing::Test {
protected:
    // The engine member is built before this body runs and destroyed after the destructor's body,
    // so both resets happen while the engine exists.
    AudioManagerTest() { engine::ResetAllStatics(); }
    ~AudioManagerTest() override { engine::ResetAllStatics(); }

    // The manager is never handed the two sources, which are known to it only as objects in the
    // engine. The clips and isMusic are set before the step because the mute state that the tests
    // read straight after Start comes from isMusic. Clips not assigned here, such as buttonLocked,
    // stay empty, and one test relies on that.
    AudioManager& Start(bool isMusic) {
        sounds = engine.CreateObject("Sounds")->AddComponent<engine::AudioSource>();
        music = engine.CreateObject("Music")->AddComponent<engine::AudioSource>();
        music->setLoop(true);
        auto* m = engine.CreateObject("AudioManager")->AddComponent<AudioManager>();
        m->interfaceClick = Clip("interfaceClick");
        m->eggTap = Clip("eggTap");
        m->tropical = Clip("tropical", 10.0f);
        m->jingleBellsInstrumental = Clip("jingleBellsInstrumental", 10.0f);
        m->isMusic = isMusic;
        engine.Step(0.016f);
        return *m;
    }
    engine::SilentAudioOutput& out() { return static_cast<engine::SilentAudioOutput&>(engine.audio()); }
    // A clip that has never been played has no entry in the counts, so a missing one reads as 0
    // where at() would throw.
    int Plays(const char* clip) {
        auto it = out().playCounts().find(clip);
        return it == out().playCounts().end() ? 0 : it->second;
    }

    engine::Engine engine;
    engine::AudioSource* sounds = nullptr;
    engine::AudioSource* music = nullptr;
};

// The switch returns the new isMusic, and both sources are muted exactly when it is false.
// Starting off, the row is muted, returns true, is unmuted, and the click sounds at 1.
struct SwitchCase {
    bool isMusicAtStart;
    bool mutedAtStart;
    bool returned;
    bool mutedAfter;
    float clickVolume;
};

class AudioSwitchTest : public AudioManagerTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(AudioSwitchTest, FlipsBothSourcesAndClicksInTheNewState) {
    const SwitchCase& c = GetParam();
    AudioManager& m = Start(c.isMusicAtStart);
    EXPECT_EQ(sounds->mute(), c.mutedAtStart);
    EXPECT_EQ(music->mute(), c.mutedAtStart);
    EXPECT_EQ(m.TurnOnOffMusic(), c.returned);
    EXPECT_EQ(m.isMusic, c.returned);
    EXPECT_EQ(sounds->mute(), c.mutedAfter);
    EXPECT_EQ(music->mute(), c.mutedAfter);
    EXPECT_EQ(Plays("interfaceClick"), 1);
    // The click is the first thing played, so it is voice 1. Switching off still plays it, which
    // counts as a play, but at volume 0 because the sources are muted by then.
    EXPECT_EQ(out().voiceVolume(1), c.clickVolume);
}

INSTANTIATE_TEST_SUITE_P(States, AudioSwitchTest,
                         ::testing::Values(SwitchCase{false, true, true, false, 1.0f},
                                           SwitchCase{true, false, false, true, 0.0f}),
                         [](const auto& info) { return info.param.isMusicAtStart ? "OnToOff" : "OffToOn"; });

TEST_F(AudioManagerTest, BackgroundMusicKeepsPlayingWhenAskedForAgainAndSwitchesAtOnceOtherwise) {
    AudioManager& m = Start(true);
    m.SetBackgroundMusic(m.tropical);
    // Thirty steps of 0.1 s put the 10 s clip at 3 s. Had the second request restarted it, the
    // time would be back at 0 and the count would be 2.
    for (int i = 0; i < 30; ++i) engine.Step(0.1f);
    m.SetBackgroundMusic(m.tropical);
    EXPECT_EQ(Plays("tropical"), 1);
    EXPECT_NEAR(music->time(), 3.0f, 1e-3);
    m.SetBackgroundMusic(m.jingleBellsInstrumental);
    EXPECT_EQ(Plays("jingleBellsInstrumental"), 1);
    EXPECT_EQ(music->time(), 0.0f);
    // One voice left means the new music took the place of the old and does not play over it.
    EXPECT_EQ(out().voiceCount(), 1u);
}

TEST_F(AudioManagerTest, EffectsOverlapAndAnEmptyClipPlaysNothing) {
    AudioManager& m = Start(true);
    m.PlaySound(m.eggTap, 1.0f);
    m.PlaySound(m.eggTap, 1.0f);
    m.PlaySound(nullptr, 1.0f);
    m.PlaySound(m.buttonLocked, 1.0f);  // no clip in this set-up
    EXPECT_EQ(Plays("eggTap"), 2);
    // No step is made between the calls, so both one-second taps are still sounding.
    EXPECT_EQ(out().voiceCount(), 2u);
}

TEST_F(AudioManagerTest, FocusLossMutesAndFocusUnmutesWhileEnabled) {
    AudioManager& m = Start(true);
    AudioFocus::UnFocus();
    EXPECT_TRUE(sounds->mute());
    EXPECT_TRUE(music->mute());
    AudioFocus::Focus();
    EXPECT_FALSE(sounds->mute());
    m.setEnabled(false);
    // A disabled manager no longer follows focus, so the sources stay unmuted as the earlier Focus
    // left them.
    AudioFocus::UnFocus();
    EXPECT_FALSE(sounds->mute());
}

TEST_F(AudioManagerTest, SecondManagerRemovesItsObjectAndTheFirstStays) {
    AudioManager& first = Start(true);
    engine::GameObject* other = engine.CreateObject("AudioManager2");
    other->AddComponent<AudioManager>();
    // The second manager's object is gone only after the engine has stepped, so the lookups must
    // follow this.
    engine.Step(0.016f);
    EXPECT_EQ(AudioManager::Instance(), &first);
    EXPECT_FALSE(engine.Find("AudioManager2"));
}

TEST_F(AudioManagerTest, FocusInitialisesOnceAfterTheFirstScene) {
    AudioFocus::Focus();  // no subscribers: nothing happens
    AudioFocus::InitializeAfterFirstScene(engine);
    engine.RegisterScene("A", [](engine::Engine&) {});
    EXPECT_FALSE(AudioFocus::IsInitialized());
    // Registering the hook and the scene initialises nothing; the first load does. The second load
    // shows that the hook does not run again, as the log line is counted once.
    engine.LoadSceneNow("A");
    engine.LoadSceneNow("A");
    EXPECT_TRUE(AudioFocus::IsInitialized());
    EXPECT_EQ(engine.log().Count("### AudioFocus Initialize()"), 1u);
}

// The decibels are 20 · log10(value), held between -80 and 0: 0.5 gives -6.0206 and 0.0001 gives
// exactly -80. Zero and negative controls, which have no logarithm, also give -80, and 2 is held
// at 0.
struct VolumeCase {
    float value;
    float decibels;
};

class MixerVolumeTest : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(MixerVolumeTest, MapsTheControlToDecibelsOnTheMixerAndTheOutput) {
    engine::Engine engine;
    auto mixer = std::make_shared<engine::AudioMixer>();
    mixer->ExposeParameter("MasterVolume", 0.0f);
    mixer->SetMasterVolumeParameter("MasterVolume");
    auto* volume = engine.CreateObject("Volume")->AddComponent<AudioMixerVolume>();
    volume->_volumeParametr = "MasterVolume";
    volume->_audioMixer = mixer;

    volume->SetVolume(GetParam().value);
    float db = 1;
    ASSERT_TRUE(mixer->GetFloat("MasterVolume", db));
    EXPECT_NEAR(db, GetParam().decibels, 0.01f);
    auto& out = static_cast<engine::SilentAudioOutput&>(engine.audio());
    // The output takes a linear factor, 10^(db / 20), so -6.0206 dB comes back as about 0.5. The
    // bottom of the range is expected as full silence.
    EXPECT_NEAR(out.masterVolume(), GetParam().decibels <= -80 ? 0.0f : std::pow(10.0f, db / 20), 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Table, MixerVolumeTest,
                         ::testing::Values(VolumeCase{0.0f, -80.0f}, VolumeCase{-1.0f, -80.0f},
                                           VolumeCase{0.0001f, -80.0f}, VolumeCase{0.5f, -6.0206f},
                                           VolumeCase{1.0f, 0.0f}, VolumeCase{2.0f, 0.0f}),
                         [](const auto& info) { return "Control" + test_support::NumberName(info.param.value); });

// A failed read must leave the caller's variable as it was, hence the 7 that is checked
// afterwards.
TEST(MixerTest, ParametersTheMixerDoesNotExposeCannotBeSet) {
    engine::AudioMixer mixer;
    float v = 7;
    EXPECT_FALSE(mixer.SetFloat("Music", -10));
    EXPECT_FALSE(mixer.GetFloat("Music", v));
    EXPECT_EQ(v, 7);
}

}  // namespace
