#pragma once
// A sound in memory: 16-bit signed PCM, interleaved when there is more than one channel.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;

    float length() const { return samples.empty() ? 0.0f : float(samples.size() / channels) / float(sampleRate); }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
