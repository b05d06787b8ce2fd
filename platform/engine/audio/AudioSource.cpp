/*
 * Drives a main voice and a list of one-shots on the engine's output, holding only their ids, with
 * 0 for no main voice. Changes of volume, mute or mixer group all go through setVolume, which
 * sends every held voice a newly computed loudness. Each one-shot keeps its own scale for that.
 */
#include "platform/engine/audio/AudioSource.h"

#include "platform/engine/Engine.h"

namespace engine {

AudioOutput& AudioSource::output() const { return engine().audio(); }

float AudioSource::Loudness(float scale) const {
    if (mute_) return 0.0f;
    const float group = outputAudioMixer ? outputAudioMixer->GroupVolume(outputAudioMixerGroup) : 1.0f;
    return volume_ * scale * group;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::setMute(bool value) {
    mute_ = value;
    setVolume(volume_);
}

void AudioSource::setVolume(float value) {
    volume_ = value;
    if (voice_) output().SetVolume(voice_, Loudness(1.0f));
    for (const OneShot& s : oneShots_) output().SetVolume(s.voice, Loudness(s.scale));
}

void AudioSource::Play() {
    if (voice_) output().Stop(voice_);
    voice_ = clip ? output().Play(clip, Loudness(1.0f), pitch_, loop_) : 0;
    // The start time serves one Play only; it is cleared below even if nothing started.
    if (voice_ && startAt_ > 0) output().Seek(voice_, startAt_);
    startAt_ = 0;
}

void AudioSource::Stop() {
    if (voice_) output().Stop(voice_);
    voice_ = 0;
    startAt_ = 0;
    for (const OneShot& s : oneShots_) output().Stop(s.voice);
    oneShots_.clear();
}

void AudioSource::ForgetEndedOneShots() {
    std::erase_if(oneShots_, [this](const OneShot& s) { return !output().IsPlaying(s.voice); });
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    // Ended one-shots are swept on each call, so the list does not grow with every sound played.
    ForgetEndedOneShots();
    if (!oneShot) return;
    if (VoiceId v = output().Play(oneShot, Loudness(volumeScale), pitch_, false)) oneShots_.push_back({v, volumeScale});
}

// The id is kept when a clip runs out by itself, so the output has to be asked too.
bool AudioSource::isPlaying() const { return voice_ && output().IsPlaying(voice_); }

// When idle, this gives the start time waiting for the next Play, which is 0 unless setTime set
// one.
float AudioSource::time() const { return isPlaying() ? output().PlaybackTime(voice_) : startAt_; }

void AudioSource::setTime(float seconds) {
    if (isPlaying())
        output().Seek(voice_, seconds);
    else
        startAt_ = seconds;
}

bool AudioListener::pause() {
    Engine* e = Engine::Current();
    // With no current engine, the listener counts as not paused.
    return e && e->audio().paused();
}

void AudioListener::SetPause(bool paused) {
    if (Engine* e = Engine::Current()) e->audio().SetPaused(paused);
}

}  // namespace engine
