/*
 * Holds named values and turns those used as volumes from decibels into factors. Groups and the
 * master setting store only a parameter's name, so the value is looked up at each use. SetFloat
 * carries a change to running sound: it stores the value, then updates the current engine's output
 * and the sources routed through this mixer.
 */
#include "platform/engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/audio/AudioSource.h"

namespace engine {

void AudioMixer::ExposeParameter(const std::string& name, float value) { parameters_[name] = value; }

void AudioMixer::SetMasterVolumeParameter(const std::string& name) { masterParameter_ = name; }

void AudioMixer::AddGroup(const std::string& group, const std::string& volumeParameter) {
    groups_[group] = volumeParameter;
}

float AudioMixer::GroupVolume(const std::string& group) const {
    auto it = groups_.find(group);
    float db = 0;
    // A group whose parameter has not been exposed also counts as full volume.
    if (it == groups_.end() || !GetFloat(it->second, db)) return 1.0f;
    return DecibelsToLinear(db);
}

bool AudioMixer::SetFloat(const std::string& name, float value) {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    // Stored before anyone is told, because ApplyTo and the sources' RefreshLoudness read it back
    // from the map.
    it->second = value;
    Engine* e = Engine::Current();
    if (!e) return true;
    if (masterParameter_ == name) ApplyTo(e->audio());
    const bool groupVolume =
        std::any_of(groups_.begin(), groups_.end(), [&](const auto& g) { return g.second == name; });
    if (groupVolume)
        for (AudioSource* source : e->FindObjectsOfType<AudioSource>())
            if (source->outputAudioMixer.get() == this) source->RefreshLoudness();
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    value = it->second;
    return true;
}

void AudioMixer::ApplyTo(AudioOutput& output) const {
    float db = 0;
    if (masterParameter_ && GetFloat(*masterParameter_, db)) output.SetMasterVolume(DecibelsToLinear(db));
}

float AudioMixer::DecibelsToLinear(float decibels) {
    if (decibels <= -80.0f) return 0.0f;
    // -20 dB gives 0.1. Gains stop at +20 dB, a factor of 10.
    return std::pow(10.0f, std::min(decibels, 20.0f) / 20.0f);
}

}  // namespace engine
