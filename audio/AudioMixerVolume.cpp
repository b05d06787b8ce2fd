#include "audio/AudioMixerVolume.h"

#include <algorithm>
#include <cmath>

float AudioMixerVolume::VolumeToDecibels(float value) {
    // NaN is no volume a control can give; it counts as the bottom of the range.
    float v = std::isnan(value) ? 0.0001f : std::clamp(value, 0.0001f, 1.0f);
    return std::log10(v) * 20.0f;
}

void AudioMixerVolume::SetVolume(float value) {
    if (_audioMixer) _audioMixer->SetFloat(_volumeParametr, VolumeToDecibels(value));
}
