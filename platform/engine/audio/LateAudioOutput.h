#pragma once
// Stands in for a sound output that is not ready yet (a device still opening while the game takes its first
// frames): silent meanwhile, timing every voice as the silent output does. Once the real output arrives, the
// voices still playing carry on there, from where they had got to where that output can seek and from the top
// where it cannot (a tenth of a second late, at the start of a run), and everything after goes straight to
// it. The voice ids it gave out stay good throughout.
#include <memory>
#include <unordered_map>

#include "platform/engine/audio/AudioOutput.h"

namespace engine {

class LateAudioOutput : public AudioOutput {
public:
    // Once; the output taken over from here on.
    void Attach(std::unique_ptr<AudioOutput> real);
    bool attached() const { return real_ != nullptr; }

    VoiceId Play(const AudioClipPtr& clip, float volume, float pitch, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    float PlaybackTime(VoiceId voice) const override;
    bool Seek(VoiceId voice, float seconds) override;
    void SetPaused(bool paused) override;
    bool paused() const override { return paused_; }
    void SetMasterVolume(float volume) override;
    void Advance(double seconds) override;

private:
    // Voices that ended are let go now and then, so that a long run of one-shots keeps the table small.
    static constexpr size_t kSweepAbove = 64;

    AudioOutput& current() { return real_ ? *real_ : static_cast<AudioOutput&>(silent_); }
    const AudioOutput& current() const { return real_ ? *real_ : static_cast<const AudioOutput&>(silent_); }
    VoiceId Inner(VoiceId voice) const;  // 0 for a voice this output does not know
    void ForgetEnded();

    SilentAudioOutput silent_;
    std::unique_ptr<AudioOutput> real_;
    std::unordered_map<VoiceId, VoiceId> inner_;  // this output's ids to the current output's
    VoiceId next_ = 1;
    bool paused_ = false;
    float master_ = 1;
};

}  // namespace engine
