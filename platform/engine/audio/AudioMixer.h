#pragma once
// An audio mixer asset: named float parameters that scripts may set (those the mixer exposes). One of
// them can be the master volume in decibels, which then drives the engine's output.
#include <map>
#include <optional>
#include <string>

namespace engine {

class AudioOutput;

class AudioMixer {
public:
    // Makes the parameter settable, starting at `value`.
    void ExposeParameter(const std::string& name, float value);
    // The exposed parameter whose value, in dB, is the output's master volume from now on.
    void SetMasterVolumeParameter(const std::string& name);

    // False, and nothing changes, for a parameter the mixer does not expose.
    bool SetFloat(const std::string& name, float value);
    bool GetFloat(const std::string& name, float& value) const;

    // Pushes the master volume to an output (a new output starts at full volume).
    void ApplyTo(AudioOutput& output) const;

    // 0 dB is full volume; -80 dB and below are silence.
    static float DecibelsToLinear(float decibels);

private:
    std::map<std::string, float> parameters_;
    std::optional<std::string> masterParameter_;
};

}  // namespace engine
