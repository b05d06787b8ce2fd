/*
 * Maps progress to eased progress with one closed formula per ease. Evaluate settles both ends
 * itself and passes on to Curve just the values strictly between 0 and 1.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace tween {
namespace {

constexpr float kHalfPi = 1.57079632679489661923f;
constexpr float kPi = 3.14159265358979323846f;
// The usual overshoot of the Back curves: about 10% past the end.
constexpr float kBack = 1.70158f;
// Each half of InOutBack is drawn at half height, so it needs a larger constant to dip by about
// 10% of the whole range again.
constexpr float kBackInOut = kBack * 1.525f;

float Cube(float x) { return x * x * x; }

float Curve(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            // The cosine falls from 1 to -1, so the result rises from 0 to 1.
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            // Both halves give 0.5 at the middle, so the switch leaves no jump; t = 0.75 gives 1 -
            // 0.25 / 2 = 0.875.
            return t < 0.5f ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2;
        case Ease::InCubic:
            return Cube(t);
        case Ease::OutCubic:
            return 1 - Cube(1 - t);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * Cube(t) : 1 - Cube(2 - 2 * t) / 2;
        case Ease::InBack:
            // Negative until t is about 0.63, where the cubic term overtakes the square one; t =
            // 0.5 gives about -0.088.
            return (kBack + 1) * Cube(t) - kBack * t * t;
        case Ease::OutBack:
            // InBack turned about the centre, 1 - InBack(1 - t), so t = 0.5 gives about 1.088.
            return 1 + (kBack + 1) * Cube(t - 1) + kBack * (t - 1) * (t - 1);
        case Ease::InOutBack: {
            const float u = 2 * t;
            if (t < 0.5f) return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
            // Runs from -1 to 0 over the second half; at -1 the formula gives 0.5, where the first
            // half ended.
            const float v = u - 2;
            return (v * v * ((kBackInOut + 1) * v + kBackInOut) + 2) / 2;
        }
    }
    // Reached just for a value outside the enum, which then eases linearly.
    return t;
}

}  // namespace

// A NaN fails the first test and gives 0.
float Evaluate(Ease ease, float t) {
    // The curves' own formulas miss 0 and 1 by a rounding step for some eases.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    return Curve(ease, t);
}

const char* EaseName(Ease ease) {
    switch (ease) {
        case Ease::Linear:
            return "Linear";
        case Ease::InSine:
            return "InSine";
        case Ease::OutSine:
            return "OutSine";
        case Ease::InOutSine:
            return "InOutSine";
        case Ease::InQuad:
            return "InQuad";
        case Ease::OutQuad:
            return "OutQuad";
        case Ease::InOutQuad:
            return "InOutQuad";
        case Ease::InCubic:
            return "InCubic";
        case Ease::OutCubic:
            return "OutCubic";
        case Ease::InOutCubic:
            return "InOutCubic";
        case Ease::InBack:
            return "InBack";
        case Ease::OutBack:
            return "OutBack";
        case Ease::InOutBack:
            return "InOutBack";
    }
    return "?";
}

}  // namespace tween
