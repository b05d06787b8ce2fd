#pragma once
// Easing curves: how a tween's progress (0 at its start, 1 at its end) maps onto its value.
#include <array>

namespace tween {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,  // the default: quick start, gentle arrival
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,  // the Back curves overshoot: below 0 or above 1 part of the way
    OutBack,
    InOutBack,
};

inline constexpr std::array kAllEases = {
    Ease::Linear,  Ease::InSine,   Ease::OutSine,    Ease::InOutSine, Ease::InQuad,  Ease::OutQuad,  Ease::InOutQuad,
    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InBack,    Ease::OutBack, Ease::InOutBack};

// The eased progress for t in [0, 1]; exactly 0 at t <= 0 and exactly 1 at t >= 1, so tweens land on their
// end values.
float Evaluate(Ease ease, float t);
const char* EaseName(Ease ease);

}  // namespace tween
