#pragma once
// Small helpers the shop's screens share: translations, sounds and how objects are named in log lines.
#include <string>

#include "audio/AudioManager.h"
#include "localization/Lang.h"
#include "platform/engine/GameObject.h"

namespace shop {

// The run's translation of `key`; the key itself while no translation table exists, so a caption is never
// empty.
inline std::string Translate(const std::string& key) {
    return Lang::Instance ? Lang::Instance->GetTranslation(key) : key;
}

// Plays one of the audio manager's clips at pitch 1; silent while there is no audio manager.
inline void PlayClip(engine::AudioClipPtr AudioManager::*clip) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(audio->*clip, 1.0f);
}

// An object as log lines show it.
inline std::string TextForm(const engine::GameObject* obj) { return obj ? obj->name() + " (GameObject)" : "null"; }

inline const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace shop
