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
    // A clip made only to be timed has its length here and no samples: an output that plays nothing needs to
    // know how long each sound lasts, never what it sounds like.
    size_t timedFrames = 0;

    // Sample frames (one sample per channel), from the samples when there are any.
    size_t frames() const { return samples.empty() ? timedFrames : samples.size() / channels; }
    bool empty() const { return samples.empty() && timedFrames == 0; }
    float length() const { return frames() == 0 ? 0.0f : float(frames()) / float(sampleRate); }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
