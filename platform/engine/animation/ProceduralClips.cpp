/*
 * Builds clips whose motion is computed from the time t, given as a fraction of the clip's length.
 * Each factory returns a name, a length, a loop flag and a lambda that captured its settings by
 * value. The lambdas add to the pose instead of overwriting it, which is what lets Layered run
 * several on one pose.
 */
#include "platform/engine/animation/ProceduralClips.h"

#include <algorithm>
#include <cmath>

namespace engine::clips {
namespace {

constexpr float kTwoPi = 2.0f * kPi;

float SmoothStep(float t) {
    // Clamping holds the end values outside 0 to 1. In between the curve eases: 0.25 gives 0.15625
    // and 0.5 gives 0.5.
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

}  // namespace

AnimationClip Still(std::string name) {
    return {std::move(name), 1.0f, true, [](float, Pose&) {}};
}

AnimationClip SquashAndStretch(float duration, float amount, std::string target) {
    return {"SquashAndStretch", duration, false, [=](float t, Pose& pose) {
                // A damped wave: down first, up second, zero at both ends.
                float w = std::sin(kTwoPi * t) * (1 - t);
                // The sides move half as far as the height, the other way. With amount 0.25 at t =
                // 0.25, w is 0.75, so the height is 0.8125 and the sides 1.09375.
                float side = 1 + amount * 0.5f * w;
                pose.at(target).ScaleBy({side, 1 - amount * w, side});
            }};
}

AnimationClip Bob(float height, float period, std::string target) {
    return {"Bob", period, true, [=](float t, Pose& pose) {
                pose.at(target).Translate({0, height * std::sin(kTwoPi * t), 0});
            }};
}

AnimationClip Breathe(float amount, float period, std::string target) {
    return {"Breathe", period, true, [=](float t, Pose& pose) {
                float s = amount * std::sin(kTwoPi * t);
                pose.at(target).ScaleBy({1 + s * 0.5f, 1 + s, 1 + s * 0.5f});
            }};
}

AnimationClip WingFlap(std::string leftWing, std::string rightWing, float angleDegrees, float period, Vec3 axis) {
    return {"WingFlap", period, true, [=](float t, Pose& pose) {
                float a = angleDegrees * std::sin(kTwoPi * t);
                pose.at(leftWing).Rotate(Quat::AngleAxis(a, axis));
                pose.at(rightWing).Rotate(Quat::AngleAxis(-a, axis));
            }};
}

AnimationClip Hop(float height, float duration, std::string target) {
    return {"Hop", duration, false, [=](float t, Pose& pose) {
                // A parabola: 0 at both ends, 0.75 of the height at t = 0.25 and all of it at 0.5.
                pose.at(target).Translate({0, height * 4 * t * (1 - t), 0});
            }};
}

AnimationClip Hold(Vec3 offset, std::string target) {
    return {"Hold", 1.0f, true, [=](float, Pose& pose) { pose.at(target).Translate(offset); }};
}

AnimationClip Slide(Vec3 from, Vec3 to, float duration, std::string target) {
    return {"Slide", duration, false,
            [=](float t, Pose& pose) { pose.at(target).Translate(Lerp(from, to, SmoothStep(t))); }};
}

AnimationClip Layered(std::string name, std::vector<AnimationClip> parts) {
    if (parts.empty()) return Still(std::move(name));
    // Length and loop flag are copied out before `parts` is moved into the lambda.
    float length = parts.front().length;
    bool loop = parts.front().loop;
    return {std::move(name), length, loop, [parts = std::move(parts), length](float t, Pose& pose) {
                for (size_t i = 0; i < parts.size(); ++i) {
                    const AnimationClip& p = parts[i];
                    if (!p.sample) continue;
                    float local = t;
                    // The first part takes t unchanged, so it can reach 1; wrapping would throw
                    // its end back to its start.
                    if (i > 0) {
                        // With a first part of 2 s and this one of 0.5 s, t = 0.4 is 1.6 runs, so
                        // it is sampled at 0.6. The lower bound avoids dividing by a zero length.
                        float runs = t * length / std::max(p.length, 1e-4f);
                        local = runs - std::floor(runs);
                    }
                    p.sample(local, pose);
                }
            }};
}

}  // namespace engine::clips
