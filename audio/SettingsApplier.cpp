/*
 * Pushes the current settings to the mixer and the application, both when they change and on every
 * frame. The signal applies a change at once, and the per-frame pass catches a manager or mixer
 * that appeared later. Both paths end in Apply, which can be repeated freely because ApplyVolume
 * skips values already set.
 */
#include "audio/SettingsApplier.h"

#include "audio/AudioManager.h"
#include "audio/AudioMixerVolume.h"
#include "platform/engine/Engine.h"

void SettingsApplier::OnEnable() {
    _changed = GameSettings::Changed.Connect([this](const Settings& settings) { Apply(settings); });
}

void SettingsApplier::OnDisable() { _changed.disconnect(); }

void SettingsApplier::Update() { Apply(GameSettings::Current()); }

namespace {

// Only a change reaches the mixer: each one tells every source of the group.
void ApplyVolume(AudioMixerVolume* control, float value) {
    if (!control || !control->_audioMixer) return;
    float db = 0;
    // Exact float comparison works when the mixer returns what was stored, since both sides come
    // from the same conversion: 0.5 gives about -6.02 dB each time.
    if (control->_audioMixer->GetFloat(control->_volumeParametr, db) && db == AudioMixerVolume::VolumeToDecibels(value))
        return;
    control->SetVolume(value);
}

}  // namespace

void SettingsApplier::Apply(const Settings& settings) {
    if (AudioManager* audio = AudioManager::Instance()) {
        ApplyVolume(audio->musicVolume.get(), settings.musicVolume);
        ApplyVolume(audio->soundVolume.get(), settings.soundVolume);
    }
    engine().application().idleFrameRate = settings.batterySaver ? kBatterySaverFrameRate : 0;
}
