#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/audio/AudioOutput.h"
#include "scenes/AudioSetup.h"
#include "scenes/sounds/GameSounds.h"

namespace {

using engine::AudioClip;

const std::vector<engine::AudioClipPtr>& Sounds() {
    static const auto sounds = scenes::MakeGameSounds();
    return sounds;
}

const AudioClip& Clip(const std::string& name) {
    auto clip = scenes::FindSound(Sounds(), name);
    EXPECT_TRUE(clip) << name;
    static const AudioClip empty;
    return clip ? *clip : empty;
}

const std::vector<std::string> kEffects = {"eggTap",       "rewardEarned",     "interfaceClick",  "powerUpButton",
                                           "buttonLocked", "candyCaneCracked", "diamondsCracked", "eat"};
const std::vector<std::string> kMusic = {"tropical", "jingleBellsInstrumental"};

double Rms(const AudioClip& clip) {
    double sum = 0;
    for (int16_t s : clip.samples) sum += double(s) * s;
    return clip.samples.empty() ? 0.0 : std::sqrt(sum / clip.samples.size()) / 32768.0;
}

int Peak(const AudioClip& clip) {
    int peak = 0;
    for (int16_t s : clip.samples) peak = std::max(peak, std::abs(int(s)));
    return peak;
}

TEST(GameSounds, HasTheTenNamedClipsAsMono44100) {
    std::set<std::string> names;
    for (const auto& clip : Sounds()) {
        ASSERT_TRUE(clip);
        names.insert(clip->name);
        EXPECT_EQ(clip->sampleRate, 44100) << clip->name;
        EXPECT_EQ(clip->channels, 1) << clip->name;
    }
    std::set<std::string> expected(kEffects.begin(), kEffects.end());
    expected.insert(kMusic.begin(), kMusic.end());
    EXPECT_EQ(names, expected);
    EXPECT_EQ(Sounds().size(), expected.size());
}

TEST(GameSounds, FindSoundLooksUpByNameAndMissesCleanly) {
    EXPECT_EQ(scenes::FindSound(Sounds(), "eat")->name, "eat");
    EXPECT_EQ(scenes::FindSound(Sounds(), "Eat"), nullptr);
    EXPECT_EQ(scenes::FindSound({}, "eat"), nullptr);
}

TEST(GameSounds, EffectsAreShortAndMusicIsLong) {
    for (const auto& name : kEffects) {
        EXPECT_GT(Clip(name).length(), 0.02f) << name;
        EXPECT_LT(Clip(name).length(), 3.0f) << name;
    }
    for (const auto& name : kMusic) EXPECT_GE(Clip(name).length(), 8.0f) << name;
}

TEST(GameSounds, EveryClipIsAudibleAndBelowFullScale) {
    for (const auto& clip : Sounds()) {
        EXPECT_GT(Rms(*clip), 0.02) << clip->name;
        EXPECT_LT(Peak(*clip), 32000) << clip->name;
    }
}

// A one-shot plays from silence into silence: a first or last sample away from zero is a click.
TEST(GameSounds, EffectsStartAndEndAtSilence) {
    for (const auto& name : kEffects) {
        const auto& s = Clip(name).samples;
        ASSERT_FALSE(s.empty()) << name;
        EXPECT_LT(std::abs(s.front()), 328) << name << " starts with a click";
        EXPECT_LT(std::abs(s.back()), 328) << name << " ends with a click";
    }
}

// Played on a loop, the step from the last sample back to the first must be in line with the steps leading
// up to it: a tail cut off at the end instead of carried over to the start shows as a jump.
TEST(GameSounds, MusicLoopsJoinWithoutAClick) {
    for (const auto& name : kMusic) {
        const auto& s = Clip(name).samples;
        ASSERT_GT(s.size(), 64u) << name;
        int lead = 0;
        for (size_t i = s.size() - 64; i < s.size(); ++i) lead = std::max(lead, std::abs(s[i] - s[i - 1]));
        EXPECT_LE(std::abs(s.front() - s.back()), 2 * lead + 2) << name;
    }
}

TEST(GameSounds, AreTheSameEveryStartUp) {
    const auto again = scenes::MakeGameSounds();
    ASSERT_EQ(again.size(), Sounds().size());
    for (size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i]->samples, Sounds()[i]->samples) << again[i]->name;
}

// A run that plays nothing is given clips that only know their lengths; every voice it starts must last
// exactly as long as the real sound would.
TEST(GameSounds, TimedClipsLastExactlyAsLongAsTheSynthesizedOnes) {
    const auto timed = scenes::MakeGameSoundTimings();
    ASSERT_EQ(timed.size(), Sounds().size());
    for (size_t i = 0; i < timed.size(); ++i) {
        const AudioClip& real = *Sounds()[i];
        SCOPED_TRACE(real.name);
        EXPECT_EQ(timed[i]->name, real.name);
        EXPECT_TRUE(timed[i]->samples.empty());
        EXPECT_EQ(timed[i]->frames(), real.samples.size());
        EXPECT_EQ(timed[i]->sampleRate, real.sampleRate);
        EXPECT_EQ(timed[i]->channels, real.channels);
        EXPECT_EQ(timed[i]->length(), real.length());
    }
}

TEST(GameSounds, TheSilentOutputKeepsATimedClipForItsLength) {
    const engine::AudioClipPtr timed = scenes::FindSound(scenes::MakeGameSoundTimings(), "eat");
    const engine::AudioClipPtr real = scenes::FindSound(Sounds(), "eat");
    for (float pitch : {1.0f, 1.5f}) {
        SCOPED_TRACE(pitch);
        engine::SilentAudioOutput out;
        const engine::VoiceId a = out.Play(timed, 1, pitch, false), b = out.Play(real, 1, pitch, false);
        ASSERT_NE(a, 0u);
        int frames = 0;
        while (out.IsPlaying(b) && frames < 10000) {
            EXPECT_TRUE(out.IsPlaying(a)) << "after " << frames << " frames";
            EXPECT_EQ(out.PlaybackTime(a), out.PlaybackTime(b));
            out.Advance(1.0 / 600);
            ++frames;
        }
        EXPECT_GT(frames, 100);
        EXPECT_FALSE(out.IsPlaying(a));
    }
    // A loop wraps at its length, which is what a music position saved and restored relies on.
    engine::SilentAudioOutput out;
    const auto loop = [&](const engine::AudioClipPtr& c) { return out.Play(c, 1, 1, true); };
    const engine::VoiceId a = loop(scenes::FindSound(scenes::MakeGameSoundTimings(), "tropical"));
    const engine::VoiceId b = loop(scenes::FindSound(Sounds(), "tropical"));
    out.Advance(20.25);
    EXPECT_TRUE(out.IsPlaying(a));
    EXPECT_EQ(out.PlaybackTime(a), out.PlaybackTime(b));
    EXPECT_NEAR(out.PlaybackTime(a), 4.25f, 1e-3f);
}

// The scenes take the timed clips only when the engine is headless; a window gets the sounds themselves.
TEST(GameSounds, OnlyAHeadlessRunGoesWithoutTheSamples) {
    engine::Engine headless;
    for (const auto& clip : scenes::GameClips(headless)) EXPECT_TRUE(clip->samples.empty()) << clip->name;
    engine::Engine windowed;
    windowed.application().headless = false;
    for (const auto& clip : scenes::GameClips(windowed)) EXPECT_FALSE(clip->samples.empty()) << clip->name;
}

}  // namespace
