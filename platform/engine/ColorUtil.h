#pragma once
// Colour arithmetic the renderers share.
#include "platform/engine/Math.h"

namespace engine {

// Channel by channel: a tint laid over a colour.
constexpr Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace engine
