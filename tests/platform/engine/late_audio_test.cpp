// Sound started before the device is ready: timed silently, then carried on by the real output from where
// each voice had got to, under the ids the game already holds.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/audio/LateAudioOutput.h"

using namespace engine;

namespace {

AudioClipPtr Clip(const char* name, float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = 100;
    clip->timedFrames = size_t(seconds * 100);
    return clip;
}

TEST(LateAudioOutput, BeforeTheDeviceIsReadyVoicesAreTimedAsInSilence) {
    LateAudioOutput out;
    const VoiceId click = out.Play(Clip("click", 0.5f), 1, 1, false);
    ASSERT_NE(click, 0u);
    EXPECT_EQ(out.Play(nullptr, 1, 1, false), 0u);
    out.Advance(0.3);
    EXPECT_TRUE(out.IsPlaying(click));
    EXPECT_NEAR(out.PlaybackTime(click), 0.3f, 1e-4f);
    out.Advance(0.3);
    EXPECT_FALSE(out.IsPlaying(click));
    EXPECT_FALSE(out.IsPlaying(12345));
}

TEST(LateAudioOutput, TheVoicesStillPlayingCarryOnInTheRealOutputUnderTheSameIds) {
    LateAudioOutput out;
    const VoiceId music = out.Play(Clip("music", 10), 0.6f, 1, true);
    const VoiceId chime = out.Play(Clip("chime", 1), 1, 2, false);
    const VoiceId ended = out.Play(Clip("tick", 0.1f), 1, 1, false);
    const VoiceId stopped = out.Play(Clip("tock", 5), 1, 1, false);
    out.Stop(stopped);
    out.SetMasterVolume(0.5f);
    out.Advance(0.2);
    out.SetVolume(music, 0.4f);

    auto device = std::make_unique<SilentAudioOutput>();
    SilentAudioOutput& real = *device;
    out.Attach(std::move(device));
    EXPECT_TRUE(out.attached());
    EXPECT_EQ(real.voiceCount(), 2u);  // the music and the chime; the ended and the stopped are not
    EXPECT_EQ(real.masterVolume(), 0.5f);
    EXPECT_EQ(real.playCounts().count("tick"), 0u);
    EXPECT_EQ(real.playCounts().count("tock"), 0u);
    EXPECT_NEAR(out.PlaybackTime(music), 0.2f, 1e-4f);
    EXPECT_NEAR(out.PlaybackTime(chime), 0.4f, 1e-4f);  // twice the speed
    EXPECT_FALSE(out.IsPlaying(ended));

    // The same ids reach the voices where they play now, and new ones go straight there.
    out.SetVolume(music, 0.2f);
    out.Advance(0.6);
    EXPECT_FALSE(out.IsPlaying(chime));
    EXPECT_TRUE(out.IsPlaying(music));
    const VoiceId later = out.Play(Clip("coin", 1), 1, 1, false);
    EXPECT_EQ(real.playCounts().at("coin"), 1);
    out.Stop(music);
    EXPECT_FALSE(out.IsPlaying(music));
    EXPECT_TRUE(out.IsPlaying(later));
    EXPECT_EQ(real.voiceCount(), 1u);
    out.SetPaused(true);
    EXPECT_TRUE(real.paused());
}

TEST(LateAudioOutput, APauseBeforeTheDeviceIsReadyHoldsItsVoicesThere) {
    LateAudioOutput out;
    const VoiceId music = out.Play(Clip("music", 10), 1, 1, true);
    out.SetPaused(true);
    out.Advance(1);
    auto device = std::make_unique<SilentAudioOutput>();
    SilentAudioOutput& real = *device;
    out.Attach(std::move(device));
    EXPECT_TRUE(real.paused());
    out.Advance(1);
    EXPECT_EQ(out.PlaybackTime(music), 0.0f);
    out.SetPaused(false);
    out.Advance(1);
    EXPECT_NEAR(out.PlaybackTime(music), 1.0f, 1e-4f);
}

}  // namespace
