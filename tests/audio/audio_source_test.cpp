// The engine's audio sources over the silent output: voices, muting, time and the global pause.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/audio/AudioSource.h"

namespace {

// Drives a single AudioSource by stepping the engine by hand, and checks it through the silent
// output's voices, volumes and play counts. Playback time moves only with those steps, so clip
// lengths and positions can be compared with the seconds run. Clips have 1000 samples per second,
// which makes half a second 500 samples.
engine::AudioClipPtr Clip(const char* name, float seconds) {
    auto c = std::make_shared<engine::AudioClip>();
    c->name = name;
    c->sampleRate = 1000;
    c->samples.assign(size_t(seconds * 1000), 100);
    return c;
}

class AudioSourceTest : public ::testing::Test {
protected:
    engine::SilentAudioOutput& out() { return static_cast<engine::SilentAudioOutput&>(engine.audio()); }
    // Runs whole steps, so a time between two steps is rounded up. The small margin keeps rounding
    // in the sum from adding a step: 0.3 s is three steps of 0.1.
    void Run(double seconds, float dt = 0.1f) {
        for (double t = 0; t < seconds - 1e-6; t += dt) engine.Step(dt);
    }

    engine::Engine engine;
    // Initialised from the engine, so it must stay declared after it.
    engine::AudioSource* source = engine.CreateObject("S")->AddComponent<engine::AudioSource>();
};

TEST_F(AudioSourceTest, PlayRunsOneMainVoiceAndOneShotsLayerOverIt) {
    source->clip = Clip("music", 2.0f);
    source->Play();
    source->PlayOneShot(Clip("click", 0.5f));
    source->PlayOneShot(Clip("click", 0.5f));
    EXPECT_EQ(out().voiceCount(), 3u);
    source->Play();
    EXPECT_EQ(out().voiceCount(), 3u) << "Play replaces the main voice only";
    // Both half-second clicks end within this second, while the two-second music, restarted by the
    // second Play, goes on.
    Run(1.0);
    EXPECT_EQ(out().voiceCount(), 1u);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_EQ(out().voiceCount(), 0u);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, MutingSilencesTheVoicesWithoutStoppingThem) {
    source->clip = Clip("music", 2.0f);
    source->setVolume(0.5f);
    source->Play();
    source->setMute(true);
    source->PlayOneShot(Clip("click", 1.0f), 0.5f);
    EXPECT_EQ(out().voiceCount(), 2u);
    // Voices are numbered from 1 in the order they start: the music, then the click, which is
    // silent though it began after the muting.
    for (engine::VoiceId v : {1u, 2u}) EXPECT_EQ(out().voiceVolume(v), 0.0f);
    Run(0.5);
    source->setMute(false);
    EXPECT_FLOAT_EQ(out().voiceVolume(1), 0.5f);
    // A one-shot's own scale multiplies the source's volume: 0.5 · 0.5.
    EXPECT_FLOAT_EQ(out().voiceVolume(2), 0.25f);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4);
}

TEST_F(AudioSourceTest, TimeFollowsPlaybackSeeksAndReadsZeroOnceAClipHasEnded) {
    source->clip = Clip("clip", 1.0f);
    source->Play();
    Run(0.3);
    EXPECT_NEAR(source->time(), 0.3f, 1e-4);
    source->setTime(0.8f);
    EXPECT_NEAR(source->time(), 0.8f, 1e-4);
    // From 0.8 s, another 0.3 s passes the clip's one-second end.
    Run(0.3);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);

    source->setLoop(true);
    source->Play();
    Run(1.2);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2f, 1e-3);
}

TEST_F(AudioSourceTest, ListenerPauseHoldsEveryVoiceWhereItIs) {
    source->clip = Clip("clip", 1.0f);
    source->Play();
    Run(0.2);
    engine::AudioListener::SetPause(true);
    EXPECT_TRUE(engine::AudioListener::pause());
    // Twice the clip's length, so it would have ended if the pause did not hold it.
    Run(2.0);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2f, 1e-4);
    engine::AudioListener::SetPause(false);
    Run(0.2);
    EXPECT_NEAR(source->time(), 0.4f, 1e-4);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWhenTheObjectWakes) {
    engine.RegisterScene("S", [](engine::Engine& e) {
        auto* s = e.CreateObject("Music")->AddComponent<engine::AudioSource>();
        // The clip is set after AddComponent and nothing calls Play, so the source must wake only
        // once this builder has given it the clip.
        s->clip = Clip("music", 1.0f);
    });
    engine.LoadSceneNow("S");
    EXPECT_EQ(out().playCounts().at("music"), 1);
}

}  // namespace
