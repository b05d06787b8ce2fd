/*
 * Holds the lifetime figures in one optional that stays empty until Edit first reads the side
 * file. Callers change the figures through the reference Edit returns, and the changes go to the
 * file only with Save. ResetStatics empties the optional, so unsaved changes are lost and the next
 * Edit reads the file again.
 */
#include "persistence/PlayerStatistics.h"

#include <cmath>
#include <optional>

#include "persistence/SideFile.h"
#include "platform/engine/StaticReset.h"

namespace {

std::optional<Statistics> g_current;

int64_t Count(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return 0;
    // An unsigned number above INT64_MAX is capped before the cast: 9223372036854775808 would
    // otherwise turn negative and read as 0, not as 9223372036854775807.
    int64_t value =
        it->is_number_unsigned() ? int64_t(std::min<uint64_t>(it->get<uint64_t>(), INT64_MAX)) : it->get<int64_t>();
    return value < 0 ? 0 : value;
}

}  // namespace

static const engine::StaticReset kReset{"PlayerStatistics", &PlayerStatistics::ResetStatics};

nlohmann::json Statistics::ToJson() const {
    return {{"taps", taps},         {"coinsEarned", coinsEarned},       {"eggsCracked", eggsCracked},
            {"totalFed", totalFed}, {"diamondsEarned", diamondsEarned}, {"secondsPlayed", secondsPlayed}};
}

Statistics Statistics::FromJson(const nlohmann::json& object) {
    Statistics s;
    if (!object.is_object()) return s;
    s.taps = Count(object, "taps");
    s.coinsEarned = Count(object, "coinsEarned");
    s.eggsCracked = Count(object, "eggsCracked");
    s.totalFed = Count(object, "totalFed");
    s.diamondsEarned = Count(object, "diamondsEarned");
    auto it = object.find("secondsPlayed");
    if (it != object.end() && it->is_number()) {
        double seconds = it->get<double>();
        s.secondsPlayed = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    }
    return s;
}

Statistics& PlayerStatistics::Edit() {
    if (!g_current) {
        std::optional<nlohmann::json> file = sidefile::Read(sidefile::PathOf(kFileName));
        g_current = file ? Statistics::FromJson(*file) : Statistics{};
    }
    return *g_current;
}

void PlayerStatistics::Save() {
    // Figures that were never loaded cannot have changed, so the file is left alone.
    if (g_current) sidefile::Write(sidefile::PathOf(kFileName), g_current->ToJson());
}

void PlayerStatistics::ResetStatics() { g_current.reset(); }
