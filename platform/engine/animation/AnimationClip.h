#pragma once
// A procedural animation: a function of normalized time that writes offsets into a pose.
#include <functional>
#include <string>

#include "platform/engine/animation/Pose.h"

namespace engine {

// Adds the clip's offsets at normalized time t, 0 at the start of a run and 1 at its end.
using ClipSampler = std::function<void(float t, Pose& pose)>;

struct AnimationClip {
    std::string name;
    float length = 1;   // seconds one run lasts at speed 1
    bool loop = false;  // a clip that does not loop holds its last moment
    ClipSampler sample;
};

}  // namespace engine
