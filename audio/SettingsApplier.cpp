#include "audio/SettingsApplier.h"

#include "audio/AudioManager.h"
#include "platform/engine/Engine.h"

void SettingsApplier::OnEnable() {
    _changed = GameSettings::Changed.Connect([this](const Settings& settings) { Apply(settings); });
}

void SettingsApplier::OnDisable() { _changed.disconnect(); }

void SettingsApplier::Update() { Apply(GameSettings::Current()); }

void SettingsApplier::Apply(const Settings& settings) {
    if (AudioManager* audio = AudioManager::Instance()) {
        if (audio->music && audio->music->volume() != settings.musicVolume)
            audio->music->setVolume(settings.musicVolume);
        if (audio->sounds && audio->sounds->volume() != settings.soundVolume)
            audio->sounds->setVolume(settings.soundVolume);
    }
    engine().application().idleFrameRate = settings.batterySaver ? kBatterySaverFrameRate : 0;
}
