#pragma once
// Where sound goes: the SDL back end mixes it to the sound device; headless runs use the silent output,
// which keeps the same voices and timings so that the game behaves alike everywhere.
#include <cstdint>
#include <map>
#include <vector>

#include "platform/engine/AudioClip.h"

namespace engine {

using VoiceId = uint64_t;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts a voice; 0 when it cannot play. Pitch 1 is the clip's own speed.
    virtual VoiceId Play(const AudioClipPtr& clip, float volume, float pitch, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Seconds played of the voice's clip (wrapping for loops); 0 for an unknown voice.
    virtual float PlaybackTime(VoiceId voice) const = 0;
    // Moves the voice to that many seconds into its clip; false when the output cannot (the voice then
    // plays on where it was).
    virtual bool Seek(VoiceId voice, float seconds) { return false; }
    // The global listener pause: every voice holds where it is.
    virtual void SetPaused(bool paused) = 0;
    virtual bool paused() const = 0;
    virtual void SetMasterVolume(float volume) = 0;
    // Advances time for outputs that have no device clock of their own.
    virtual void Advance(double seconds) {}
};

// Plays nothing, but keeps every voice for its clip's length (pitch taken into account) in game time; a
// clip that carries only its length plays here as well as one with samples.
class SilentAudioOutput : public AudioOutput {
public:
    VoiceId Play(const AudioClipPtr& clip, float volume, float pitch, bool loop) override;
    void Stop(VoiceId voice) override { voices_.erase(voice); }
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override { return voices_.count(voice) != 0; }
    float PlaybackTime(VoiceId voice) const override;
    bool Seek(VoiceId voice, float seconds) override;
    void SetPaused(bool p) override { paused_ = p; }
    bool paused() const override { return paused_; }
    void SetMasterVolume(float v) override { master_ = v; }
    void Advance(double seconds) override;

    size_t voiceCount() const { return voices_.size(); }
    float masterVolume() const { return master_; }
    // The volume a voice was last given; 0 for an unknown voice.
    float voiceVolume(VoiceId voice) const {
        auto it = voices_.find(voice);
        return it == voices_.end() ? 0.0f : it->second.volume;
    }
    // The voices still playing, and where each has got to.
    struct Playing {
        VoiceId id;
        AudioClipPtr clip;
        float volume, pitch;
        bool loop;
        float at;  // seconds into the clip
    };
    std::vector<Playing> playing() const;
    // Every clip started so far, by name, for tests.
    const std::map<std::string, int>& playCounts() const { return playCounts_; }

private:
    struct Voice {
        AudioClipPtr clip;
        float volume, pitch;
        bool loop;
        double played = 0;
    };
    std::map<VoiceId, Voice> voices_;
    std::map<std::string, int> playCounts_;
    VoiceId next_ = 1;
    bool paused_ = false;
    float master_ = 1;
};

}  // namespace engine
