// Sources routed through a mixer group: heard at their own volume times the group's, and what is playing
// follows the group's volume parameter as it changes.
#include <gtest/gtest.h>

#include <memory>

#include "audio/AudioMixerVolume.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioSource.h"

namespace {

// Plays looping sources through a mixer on a silent output and reads back the volume at which a
// voice is heard. The fixture's mixer has one group, Music, whose volume parameter is in decibels
// and starts at 0, which is full volume. Voices are numbered from 1 in the order they start, so
// the order of the Source() calls decides which number a test reads. One test changes the
// parameter while sources play, the other before one starts.
engine::AudioClipPtr Clip() {
    auto c = std::make_shared<engine::AudioClip>();
    c->name = "loop";
    c->sampleRate = 1000;
    c->samples.assign(10000, 100);
    return c;
}

class MixerGroupTest : public ::testing::Test {
protected:
    MixerGroupTest() {
        engine::ResetAllStatics();
        mixer->ExposeParameter("MusicVolume", 0.0f);
        mixer->AddGroup("Music", "MusicVolume");
    }
    ~MixerGroupTest() override { engine::ResetAllStatics(); }

    engine::AudioSource* Source(const char* group, float volume) {
        auto* s = engine.CreateObject("Source")->AddComponent<engine::AudioSource>();
        // Play() below does the starting, once the mixer, group, clip and volume are all set.
        s->playOnAwake = false;
        s->outputAudioMixer = mixer;
        s->outputAudioMixerGroup = group;
        s->clip = Clip();
        s->setLoop(true);
        s->setVolume(volume);
        s->Play();
        return s;
    }
    // The cast is unchecked, so it holds only while the engine's output is the silent one.
    engine::SilentAudioOutput& out() { return static_cast<engine::SilentAudioOutput&>(engine.audio()); }

    engine::Engine engine;
    std::shared_ptr<engine::AudioMixer> mixer = std::make_shared<engine::AudioMixer>();
};

TEST_F(MixerGroupTest, APlayingSourceFollowsItsGroupsVolumeAndKeepsItsOwn) {
    engine::AudioSource* music = Source("Music", 0.6f);
    engine::AudioSource* other = Source("Effects", 0.5f);  // a group the mixer lacks plays at full
    auto* control = engine.CreateObject("Control")->AddComponent<AudioMixerVolume>();
    control->_audioMixer = mixer;
    control->_volumeParametr = "MusicVolume";
    struct Case {
        float setting;
        float heard;
    } cases[] = {{1.0f, 0.6f}, {0.5f, 0.3f}, {0.0f, 0.0f}, {0.25f, 0.15f}};
    // The heard volume is setting times own volume: 0.5 x 0.6 = 0.3. Going from 0 back up to 0.25
    // shows that a silenced voice recovers, to 0.15.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        control->SetVolume(c.setting);
        EXPECT_NEAR(out().voiceVolume(1), c.heard, 1e-5);
        // The group's factor must reach the voice alone; written back into the source, it would
        // compound with the next setting.
        EXPECT_EQ(music->volume(), 0.6f);
        EXPECT_EQ(out().voiceVolume(2), 0.5f);
    }
    music->setMute(true);
    EXPECT_EQ(out().voiceVolume(1), 0.0f);
    (void)other;
}

TEST_F(MixerGroupTest, ASoundStartedLaterStartsAtTheGroupsVolume) {
    mixer->SetFloat("MusicVolume", AudioMixerVolume::VolumeToDecibels(0.5f));
    Source("Music", 1.0f);
    EXPECT_NEAR(out().voiceVolume(1), 0.5f, 1e-5);
    EXPECT_EQ(mixer->GroupVolume("Nothing"), 1.0f);
}

}  // namespace
