#pragma once
// Counters the player can run up (coins, tap power, taps, level) stop at the ends of the 32-bit range
// instead of wrapping round to a negative number.
#include <cstdint>

inline int SaturateToInt(int64_t value) {
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return int(value);
}

inline int SaturatingAdd(int a, int b) { return SaturateToInt(int64_t(a) + b); }
