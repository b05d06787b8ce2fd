// Sound through SDL_mixer on the dummy driver: voices, loops, pitch, the global pause, and silence as a fallback.
#if DRAGONEGG_HAVE_SDL
#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "SdlTestSupport.h"
#include "platform/backend/sdl/SdlAudioOutput.h"
#include "platform/engine/Log.h"

using namespace engine;

namespace {

AudioClipPtr Tone(const char* name, float seconds, int rate = 22050, int channels = 1) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = rate;
    clip->channels = channels;
    clip->samples.resize(size_t(seconds * rate) * channels);
    for (size_t i = 0; i < clip->samples.size(); ++i) clip->samples[i] = int16_t((i % 50) * 400 - 10000);
    return clip;
}

std::unique_ptr<SdlAudioOutput> OpenDummy() {
    sdltest::UseHeadlessDrivers();
    bool silent = false;
    std::string error;
    auto out = SdlAudioOutput::Open(&silent, &error);
    EXPECT_TRUE(out) << error;
    EXPECT_TRUE(silent);
    return out;
}

TEST(SdlAudio, ResamplingForPitchAndTheDevicesFormat) {
    AudioClipPtr clip = Tone("t", 1.0f, 22050, 1);
    struct Case {
        float pitch;
        int rate, channels;
        size_t frames;
    } cases[] = {{1.0f, 22050, 1, 22050}, {1.0f, 44100, 2, 44100}, {2.0f, 44100, 2, 22050}, {0.5f, 44100, 1, 88200}};
    for (const Case& c : cases) {
        std::vector<int16_t> pcm = SdlAudioOutput::Convert(*clip, c.pitch, c.rate, c.channels);
        EXPECT_EQ(pcm.size() % c.channels, 0u);
        EXPECT_NEAR(double(pcm.size() / c.channels), double(c.frames), 2.0) << "pitch " << c.pitch;
    }
    EXPECT_TRUE(SdlAudioOutput::Convert(*clip, 0.0f, 44100, 2).empty());
}

TEST(SdlAudio, VoicesPlayStopAndHoldThroughThePause) {
    auto out = OpenDummy();
    ASSERT_TRUE(out);
    AudioClipPtr effect = Tone("effect", 5.0f), music = Tone("music", 0.5f);
    VoiceId a = out->Play(effect, 1.0f, 1.0f, false);
    VoiceId loop = out->Play(music, 0.5f, 1.0f, true);
    ASSERT_NE(a, 0u);
    ASSERT_NE(loop, 0u);
    EXPECT_TRUE(out->IsPlaying(a));
    EXPECT_TRUE(out->IsPlaying(loop));
    EXPECT_EQ(out->Play(nullptr, 1, 1, false), 0u);
    EXPECT_EQ(out->Play(effect, 1, 0, false), 0u);

    out->SetPaused(true);
    EXPECT_TRUE(out->paused());
    float held = out->PlaybackTime(a);
    SDL_Delay(30);
    EXPECT_FLOAT_EQ(out->PlaybackTime(a), held);  // paused voices keep their place
    EXPECT_TRUE(out->IsPlaying(a));
    VoiceId late = out->Play(effect, 1.0f, 1.0f, false);  // started while paused: waits with the rest
    EXPECT_FLOAT_EQ(out->PlaybackTime(late), 0.0f);
    out->SetPaused(false);

    out->Stop(a);
    EXPECT_FALSE(out->IsPlaying(a));
    EXPECT_FLOAT_EQ(out->PlaybackTime(a), 0.0f);
    EXPECT_TRUE(out->IsPlaying(loop));
    EXPECT_LT(out->PlaybackTime(loop), music->length());
}

TEST(SdlAudio, PitchesShareOneResampledChunkAndLoopsNeverCrowdOutEffects) {
    auto out = OpenDummy();
    ASSERT_TRUE(out);
    AudioClipPtr clip = Tone("hit", 2.0f);
    for (int i = 0; i < 3; ++i) out->Play(clip, 1, 1.5f, false);
    out->Play(clip, 1, 1.0f, false);
    EXPECT_EQ(out->cachedChunks(), 2u);

    std::vector<VoiceId> loops;
    for (int i = 0; i < SdlAudioOutput::kLoopChannels + 1; ++i) loops.push_back(out->Play(clip, 1, 1, true));
    EXPECT_FALSE(out->IsPlaying(loops.front()));  // the oldest loop gave way to the newest
    EXPECT_TRUE(out->IsPlaying(loops.back()));
    std::vector<VoiceId> effects;
    for (int i = 0; i < SdlAudioOutput::kChannels; ++i) effects.push_back(out->Play(clip, 1, 1, false));
    int playing = 0;
    for (VoiceId v : effects) playing += out->IsPlaying(v);
    EXPECT_EQ(playing, SdlAudioOutput::kChannels - SdlAudioOutput::kLoopChannels - 4);  // four still play above
    for (size_t i = 1; i < loops.size(); ++i) EXPECT_TRUE(out->IsPlaying(loops[i]));
}

TEST(SdlAudio, AClipInTheDevicesFormatPlaysFromItsOwnSamples) {
    auto out = OpenDummy();
    ASSERT_TRUE(out);
    EXPECT_EQ(out->deviceChannels(), 1);  // the game's sounds are mono, and so is the mixer it asks for
    AudioClipPtr own = Tone("own", 1.0f, out->deviceRate(), out->deviceChannels());
    AudioClipPtr other = Tone("other", 1.0f, out->deviceRate() / 2, out->deviceChannels());
    struct Case {
        const char* what;
        AudioClipPtr clip;
        float pitch;
        bool converted;
    } cases[] = {
        {"own speed", own, 1.0f, false}, {"another pitch", own, 1.5f, true}, {"another rate", other, 1.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t before = out->convertedBytes();
        VoiceId v = out->Play(c.clip, 1.0f, c.pitch, false);
        EXPECT_TRUE(out->IsPlaying(v));
        EXPECT_EQ(out->convertedBytes() > before, c.converted);
    }
    // A clip that nobody else holds plays on: what is playing keeps its samples alive.
    VoiceId loop = out->Play(Tone("looped", 0.5f, out->deviceRate(), 1), 1.0f, 1.0f, true);
    SDL_Delay(20);
    EXPECT_TRUE(out->IsPlaying(loop));
    EXPECT_GT(out->PlaybackTime(loop), 0.0f);
}

TEST(SdlAudio, OneOutputAtATimeAndSilenceWithoutADevice) {
    auto first = OpenDummy();
    bool silent = false;
    std::string error;
    EXPECT_FALSE(SdlAudioOutput::Open(&silent, &error));
    EXPECT_FALSE(error.empty());
    first.reset();

    Log log;
    auto a = MakeSdlAudioOutput(log);
    EXPECT_NE(dynamic_cast<SdlAudioOutput*>(a.get()), nullptr);
    a.reset();
    auto b = MakeSdlAudioOutput(log);
    EXPECT_EQ(log.Count("no sound device: sound is silent"), 1u);  // said once, however often it is opened
    // While the mixer is taken, the game still gets an output that keeps its voices.
    auto c = MakeSdlAudioOutput(log);
    EXPECT_NE(dynamic_cast<SilentAudioOutput*>(c.get()), nullptr);
}

// What the process writes to stderr while `run` runs.
template <class F>
std::string Stderr(F run) {
    TempDir dir("sdl-stderr");
    const std::string path = dir.File("stderr");
    std::fflush(stderr);
    const int saved = dup(2), file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, 2);
    close(file);
    run();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    return dir.Read("stderr");
}

TEST(SdlAudio, AMissingDeviceIsOneLineOfTheLogAndNothingOnTheTerminal) {
    // ALSA asked for a device no machine has: the library's own error lines are what this must keep quiet.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "dragonegg-no-such-device", 1);
    Log log;
    std::unique_ptr<AudioOutput> out;
    const std::string printed = Stderr([&] { out = SdlAudioOpening().Finish(log); });
    unsetenv("AUDIODEV");
    sdltest::UseHeadlessDrivers();
    EXPECT_EQ(printed, "");
    EXPECT_EQ(log.Count("no sound device: sound is silent"), 1u);
    EXPECT_TRUE(out);
    // SDL's own log speaks through the game's (here, with no engine running, its stderr form).
    EXPECT_EQ(Stderr([] { SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", "a message of SDL's own"); }),
              "error: SDL: a message of SDL's own\n");
}

TEST(SdlAudio, AnOpeningLeftUnfinishedLetsGoOfTheDevice) {
    sdltest::UseHeadlessDrivers();
    { SdlAudioOpening dropped; }  // as when the window fails to open after the device was asked for
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    Log log;
    auto out = SdlAudioOpening().Finish(log);
    EXPECT_NE(dynamic_cast<SdlAudioOutput*>(out.get()), nullptr);
}

}  // namespace
#endif
