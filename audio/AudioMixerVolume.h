#pragma once
// Binds a 0..1 volume control to an exposed mixer parameter in decibels.
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/audio/AudioMixer.h"

class AudioMixerVolume : public engine::Component {
public:
    std::string _volumeParametr;
    std::shared_ptr<engine::AudioMixer> _audioMixer;

    // 1 gives 0 dB; 0.0001 and below give -80 dB (silence); above 1 counts as 1.
    void SetVolume(float value);

    static float VolumeToDecibels(float value);
};
