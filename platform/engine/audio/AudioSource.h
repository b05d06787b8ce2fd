#pragma once
// A component that plays clips through the engine's audio output: one main voice (Play / Stop, looping,
// a playback time) and any number of one-shots layered over it. Muting keeps the voices running silently,
// so a sound unmuted halfway is heard from where it has got to.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioOutput.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioClipPtr clip;
    bool playOnAwake = true;
    // The mixer group the source plays through (none: the source's own volume alone).
    std::shared_ptr<AudioMixer> outputAudioMixer;
    std::string outputAudioMixerGroup;

    float pitch() const { return pitch_; }
    // Takes effect with the next sound started.
    void setPitch(float value) { pitch_ = value; }
    bool loop() const { return loop_; }
    void setLoop(bool value) { loop_ = value; }
    bool mute() const { return mute_; }
    void setMute(bool value);
    float volume() const { return volume_; }
    void setVolume(float value);

    // Starts `clip` from the beginning (or from a time set while stopped), replacing the main voice.
    void Play();
    // Stops the main voice and every one-shot.
    void Stop();
    // Plays the clip once over whatever is playing, at volume * volumeScale.
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);
    // Gives the voices playing the loudness of now (the mixer calls it when its group's volume changes).
    void RefreshLoudness() { setVolume(volume_); }

    // The main voice is playing (a global pause holds it without stopping it).
    bool isPlaying() const;
    // Seconds into the main voice's clip; 0 when it is not playing.
    float time() const;
    void setTime(float seconds);

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    AudioOutput& output() const;
    float Loudness(float scale) const;
    void ForgetEndedOneShots();

    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    float volume_ = 1.0f;
    float startAt_ = 0.0f;
    VoiceId voice_ = 0;
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    std::vector<OneShot> oneShots_;
};

// The global listener pause: every voice of the current engine holds where it is.
struct AudioListener {
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace engine
