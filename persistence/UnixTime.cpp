/*
 * Asks the running engine's clock, or a plain system clock when no engine is current, and fits the
 * answer into an int.
 */
#include "persistence/UnixTime.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/engine/Engine.h"

int UnixTimeNow() {
    engine::Engine* current = engine::Engine::Current();
    double seconds = current ? current->clock().UtcNowSeconds() : engine::SystemClock().UtcNowSeconds();
    // NaN fails both range checks below and would reach the integer cast, where the result is
    // undefined.
    if (std::isnan(seconds)) return 0;
    double whole = std::trunc(seconds);
    constexpr double lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    if (whole <= lowest) return std::numeric_limits<int>::min();
    if (whole >= highest) return std::numeric_limits<int>::max();
    return int(int64_t(whole));
}
