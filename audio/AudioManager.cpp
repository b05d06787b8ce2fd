/*
 * Holds the single sound manager, which plays effects and music on two scene sources and mutes
 * both together. Awake claims the shared instance, OnEnable and OnDisable tie the focus signals to
 * its lifetime, and Start finds the sources and applies the initial switch. Until Start has run,
 * or if a named object is missing, a source may be null, so each use checks first.
 */
#include "audio/AudioManager.h"

#include "audio/AudioFocus.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"

engine::Ref<AudioManager> AudioManager::_instance;
static const engine::StaticReset kReset{"AudioManager", &AudioManager::ResetStatics};

void AudioManager::Awake() {
    // A second manager destroys its whole object and leaves the first one as the instance.
    if (_instance && _instance.get() != this) {
        engine().Destroy(&gameObject());
        return;
    }
    _instance = this;
}

void AudioManager::OnEnable() {
    engine::Debug::Log("### AudioManager enabled");
    _focus = AudioFocus::OnFocus.Connect([this] { OnFocus(); });
    _unfocus = AudioFocus::OnUnfocus.Connect([this] { OnUnFocus(); });
}

void AudioManager::OnDisable() {
    // The connected lambdas capture this, so they must not outlive the enabled period.
    _focus.disconnect();
    _unfocus.disconnect();
}

void AudioManager::Start() {
    auto sourceOf = [this](const char* name) -> engine::AudioSource* {
        engine::GameObject* obj = engine().Find(name);
        return obj ? obj->GetComponent<engine::AudioSource>() : nullptr;
    };
    sounds = sourceOf("Sounds");
    music = sourceOf("Music");
    if (!isMusic) OffAllMusicSounds();
}

void AudioManager::PlaySound(const engine::AudioClipPtr& clip, float pitch) {
    if (!sounds) return;
    sounds->clip = clip;
    sounds->setPitch(pitch);
    if (sounds->clip) sounds->PlayOneShot(clip);
}

void AudioManager::SetBackgroundMusic(const engine::AudioClipPtr& clip) {
    // With the clip already set, returning here avoids the restart that Play would cause.
    if (!music || music->clip == clip) return;
    music->clip = clip;
    music->Play();
}

bool AudioManager::TurnOnOffMusic() {
    // Audio that was on is muted, audio that was off is unmuted; the click then speaks for the new state.
    SetMuted(isMusic);
    isMusic = !isMusic;
    if (AudioManager* manager = Instance()) manager->PlaySound(interfaceClick, 1.0f);
    return isMusic;
}

void AudioManager::OffAllMusicSounds() { SetMuted(true); }
void AudioManager::OnAllMusicSounds() { SetMuted(false); }

void AudioManager::SetMuted(bool muted) {
    if (music) music->setMute(muted);
    if (sounds) sounds->setMute(muted);
}
