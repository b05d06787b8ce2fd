#pragma once
// The game's sound: effects through the "Sounds" object's source as one-shots, background music through
// the "Music" object's source, and the one switch that turns all of it on or off. The clips are the scene
// set-up's; other components pass them back by field (AudioManager::Instance()->eggTap).
#include "audio/AudioMixerVolume.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Signal.h"
#include "platform/engine/audio/AudioSource.h"

class AudioManager : public engine::Component {
public:
    static AudioManager* Instance() { return _instance.get(); }

    engine::Ref<engine::AudioSource> sounds;
    engine::Ref<engine::AudioSource> music;
    // The volume controls of the mixer groups the two sources play through; empty without a mixer.
    engine::Ref<AudioMixerVolume> musicVolume;
    engine::Ref<AudioMixerVolume> soundVolume;

    engine::AudioClipPtr eggTap;
    engine::AudioClipPtr rewardEarned;
    engine::AudioClipPtr interfaceClick;
    engine::AudioClipPtr powerUpButton;
    engine::AudioClipPtr buttonLocked;
    engine::AudioClipPtr candyCaneCracked;
    engine::AudioClipPtr diamondsCracked;
    engine::AudioClipPtr eat;
    engine::AudioClipPtr tropical;
    engine::AudioClipPtr jingleBellsInstrumental;

    // The audio switch: true means audio on. Not saved; every launch starts from the scene's value.
    bool isMusic = false;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // Plays the clip once over any effect still sounding; nothing for an empty clip.
    void PlaySound(const engine::AudioClipPtr& clip, float pitch);
    // Keeps playing, without a restart, when the clip is already the music.
    void SetBackgroundMusic(const engine::AudioClipPtr& clip);
    // Flips the switch (muting or unmuting both sources), clicks, and returns the new state.
    bool TurnOnOffMusic();
    void OffAllMusicSounds();
    void OnAllMusicSounds();
    void OnFocus() { OnAllMusicSounds(); }
    void OnUnFocus() { OffAllMusicSounds(); }

    static void ResetStatics() { _instance.reset(); }

private:
    void SetMuted(bool muted);

    static engine::Ref<AudioManager> _instance;
    engine::Connection _focus;
    engine::Connection _unfocus;
};
