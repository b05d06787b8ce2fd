#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/CommonUtils.h"
#include "core/Context.h"
#include "persistence/CONS.h"
#include "persistence/DataHelper.h"
#include "persistence/EggHelper.h"

int EggHelper::GetOfflineTimeInMinutes() {
    DataHelper* store = Context::dataHelper();
    if (!store) throw std::runtime_error("There is no DataHelper: the context has not been created");
    float quit = store->GetFloat(CONS::PAUSE_QUIT_TIME);
    if (quit == 0.0f) return 0;
    // Single precision throughout, like the stored value: the steps of 128 s are part of the result.
    float now = float(CommonUtils::GetUnixTime());
    float minutes = (now - quit) / 60.0f;
    // A hand-edited save can hold any float; the conversion must not overflow.
    if (std::isnan(minutes)) return 0;
    if (minutes <= float(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (minutes >= float(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return int(minutes);
}
