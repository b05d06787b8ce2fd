#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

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

}  // namespace
