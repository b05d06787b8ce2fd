#pragma once
// Ready-made procedural clips that scene set-up composes into controllers. Each works on one target path
// ("" is the animated object itself; see Pose.h) and returns that target to rest at the ends of its run,
// unless it says otherwise.
#include <string>
#include <vector>

#include "platform/engine/animation/AnimationClip.h"

namespace engine::clips {

// No offsets at all: a resting state.
AnimationClip Still(std::string name = "Still");

// A tap's squash and stretch: squashes down by `amount` (0.25 = a quarter) and widens, springs up taller,
// and settles back to rest by the end. Does not loop.
AnimationClip SquashAndStretch(float duration = 0.3f, float amount = 0.25f, std::string target = "");

// Floats up and down by `height` around the rest position, one cycle per `period` seconds. Loops.
AnimationClip Bob(float height = 0.05f, float period = 2.0f, std::string target = "");

// Swells and shrinks by `amount` around the rest scale, more in height than in width. Loops.
AnimationClip Breathe(float amount = 0.03f, float period = 3.0f, std::string target = "");

// Two wings rocking about their own `axis` by up to `angleDegrees`, mirrored. Loops.
AnimationClip WingFlap(std::string leftWing, std::string rightWing, float angleDegrees = 30, float period = 0.6f,
                       Vec3 axis = Vec3::forward());

// A hop of `height` that lands where it started. Does not loop.
AnimationClip Hop(float height = 0.5f, float duration = 0.5f, std::string target = "");

// Holds the target at `offset` from its placement (a panel kept out of view).
AnimationClip Hold(Vec3 offset, std::string target = "");

// Moves the target from offset `from` to offset `to`, easing in and out, then holds `to`. Does not loop.
AnimationClip Slide(Vec3 from, Vec3 to, float duration = 0.35f, std::string target = "");

// Several clips played together. The first part sets the length and whether it loops; every other part
// runs at its own length, looping, so parts whose periods divide the first one's join up seamlessly.
AnimationClip Layered(std::string name, std::vector<AnimationClip> parts);

}  // namespace engine::clips
