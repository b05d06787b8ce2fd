#pragma once
// An audio mixer asset: named float parameters that scripts may set (those the mixer exposes). One of
// them can be the master volume in decibels, which then drives the engine's output. Groups are named
// channels with a volume parameter each, in decibels: a source routed to a group is heard at its own
// volume times the group's.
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

    // A group whose volume is the exposed parameter `volumeParameter`.
    void AddGroup(const std::string& group, const std::string& volumeParameter);
    // The group's volume as a factor (0 silent, 1 full); 1 for a group the mixer does not have.
    float GroupVolume(const std::string& group) const;

    // False, and nothing changes, for a parameter the mixer does not expose. Sources routed to a group whose
    // volume this is are told at once, so that what is playing follows.
    bool SetFloat(const std::string& name, float value);
    bool GetFloat(const std::string& name, float& value) const;

    // Pushes the master volume to an output (a new output starts at full volume).
    void ApplyTo(AudioOutput& output) const;

    // 0 dB is full volume; -80 dB and below are silence.
    static float DecibelsToLinear(float decibels);

private:
    std::map<std::string, float> parameters_;
    std::optional<std::string> masterParameter_;
    std::map<std::string, std::string> groups_;  // group name -> its volume parameter
};

}  // namespace engine
