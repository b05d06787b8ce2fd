#include "platform/engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"

namespace engine {

void AudioMixer::ExposeParameter(const std::string& name, float value) { parameters_[name] = value; }

void AudioMixer::SetMasterVolumeParameter(const std::string& name) { masterParameter_ = name; }

bool AudioMixer::SetFloat(const std::string& name, float value) {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    it->second = value;
    if (masterParameter_ == name)
        if (Engine* e = Engine::Current()) ApplyTo(e->audio());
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
    return std::pow(10.0f, std::min(decibels, 20.0f) / 20.0f);
}

}  // namespace engine
