#include "persistence/OfflineTime.h"

#include <cmath>
#include <limits>

#include "persistence/CONS.h"
#include "persistence/ClockGuard.h"
#include "persistence/DataHelper.h"
#include "persistence/UnixTime.h"

int OfflineMinutes(const DataHelper& store) {
    float quit = store.GetFloat(CONS::PAUSE_QUIT_TIME);
    if (quit == 0.0f) return 0;
    // A clock set back below the latest time seen makes any difference meaningless: no time away at all.
    if (ClockGuard::ClockWentBack()) return 0;
    // Single precision throughout, like the stored value: the steps of 128 s are part of the result.
    float now = float(UnixTimeNow());
    float minutes = (now - quit) / 60.0f;
    // A hand-edited save can hold any float; the conversion must not overflow.
    if (std::isnan(minutes)) return 0;
    if (minutes <= float(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (minutes >= float(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return int(minutes);
}
