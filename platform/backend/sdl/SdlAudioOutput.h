#pragma once
// Sound through SDL_mixer: effects on free channels, loops (the music) on channels kept for them, pitch by
// resampling each clip once per pitch (a clip already in the device's format plays from its own samples at
// its own speed), the global pause, and a master volume. Without a sound device it runs
// on SDL's dummy driver, so voices still start, last their length and end, only nothing is heard.
#include <array>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/audio/AudioOutput.h"

struct Mix_Chunk;

namespace engine {

class Log;

class SdlAudioOutput : public AudioOutput {
public:
    static constexpr int kChannels = 32;
    static constexpr int kLoopChannels = 4;  // the first channels, never given to effects
    static constexpr int kRate = 44100;
    // Pitches are resampled in steps of a thousandth, so a pitch that wanders does not fill the cache.
    static constexpr int kPitchSteps = 1000;
    static constexpr size_t kCachedChunks = 256;

    // Opens the sound device, or the dummy driver when there is none (then `silent` is set); nullptr when
    // neither opens or another output is open. The mixer is global, so one output lives at a time.
    static std::unique_ptr<SdlAudioOutput> Open(bool* silent, std::string* error);
    ~SdlAudioOutput() override;

    VoiceId Play(const AudioClipPtr& clip, float volume, float pitch, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    float PlaybackTime(VoiceId voice) const override;
    void SetPaused(bool paused) override;
    bool paused() const override { return paused_; }
    void SetMasterVolume(float volume) override;

    size_t cachedChunks() const { return chunks_.size(); }
    // The bytes held in converted copies of clips (none for a clip played from its own samples).
    size_t convertedBytes() const;
    int deviceRate() const { return rate_; }
    int deviceChannels() const { return channels_; }

    // The clip as the device plays it at this pitch: resampled (pitch 2 is half as many frames), in the
    // device's rate and channel count, 16-bit.
    static std::vector<int16_t> Convert(const AudioClip& clip, float pitch, int rate, int channels);

private:
    struct Voice {
        AudioClipPtr clip;
        Mix_Chunk* chunk;
        int channel;
        float pitch;
        bool loop;
        uint64_t startMs, pausedMsAtStart;
    };
    struct Chunk {
        std::weak_ptr<const AudioClip> clip;
        AudioClipPtr borrowed;     // set when the chunk plays the clip's own samples
        std::vector<int16_t> pcm;  // otherwise the converted copy it plays
        Mix_Chunk* chunk = nullptr;
    };
    using ChunkKey = std::pair<const AudioClip*, int>;

    friend class SdlAudioOpening;
    SdlAudioOutput(int rate, int channels);
    // The rest of Open once the device's own driver has been tried.
    static std::unique_ptr<SdlAudioOutput> Complete(bool opened, std::string why, bool* silent, std::string* error);
    Mix_Chunk* ChunkFor(const AudioClipPtr& clip, int pitchKey);
    int LoopChannel();
    int EffectChannel() const;
    bool Owns(VoiceId id, const Voice& v) const;
    void ForgetFinished();
    void FreeUnusedChunks();
    uint64_t PausedMs() const;

    int rate_, channels_;
    std::map<VoiceId, Voice> voices_;
    std::map<ChunkKey, Chunk> chunks_;
    std::array<VoiceId, kChannels> channelVoice_{};
    VoiceId next_ = 1;
    bool paused_ = false;
    uint64_t pausedMs_ = 0, pauseStartedMs_ = 0;
};

// The game's sound output: the mixer when it opens, otherwise silence; a missing device is said once in the log.
std::unique_ptr<AudioOutput> MakeSdlAudioOutput(Log& log);

// While one lives, what SDL says on the main thread waits as the lines from other threads do, for the next
// Finish to write them: the game's log is being written meanwhile on the thread readying the game.
class SdlLogHeld {
public:
    SdlLogHeld();
    ~SdlLogHeld();
    SdlLogHeld(const SdlLogHeld&) = delete;
    SdlLogHeld& operator=(const SdlLogHeld&) = delete;
};

// MakeSdlAudioOutput in two halves, so that a slow device (ALSA can take a tenth of a second to give up on a
// missing card) opens while the window is made. Start it after SDL's video is up; Finish on the same thread
// that started it. Dropped unfinished, it lets go of the device.
class SdlAudioOpening {
public:
    SdlAudioOpening();
    ~SdlAudioOpening();
    SdlAudioOpening(const SdlAudioOpening&) = delete;
    SdlAudioOpening& operator=(const SdlAudioOpening&) = delete;

    std::unique_ptr<AudioOutput> Finish(Log& log);

private:
    struct Attempt {
        bool opened = false;
        std::string why;
    };
    std::future<Attempt> attempt_;
};

}  // namespace engine
