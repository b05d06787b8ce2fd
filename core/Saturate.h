#pragma once
// Counters the player can run up (coins, tap power, taps, level, stashes) stop at the ends of the 32-bit range
// instead of wrapping round to a negative number.
#include <cstdint>

inline int SaturateToInt(int64_t value) {
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return int(value);
}

inline int SaturatingAdd(int a, int64_t b) {
    int64_t sum;
    if (__builtin_add_overflow(int64_t(a), b, &sum)) return b > 0 ? INT32_MAX : INT32_MIN;
    return SaturateToInt(sum);
}
