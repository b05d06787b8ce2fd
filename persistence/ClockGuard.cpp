/*
 * Compares the stored latest time with the device clock once and keeps the verdict in one shared
 * state that later calls reuse. Both queries and Record go through Decide first, so the file is
 * read before Record can overwrite it.
 */
#include "persistence/ClockGuard.h"

#include <algorithm>

#include "persistence/SideFile.h"
#include "persistence/UnixTime.h"
#include "platform/engine/Log.h"
#include "platform/engine/StaticReset.h"

namespace {

struct GuardState {
    bool decided = false;
    bool wentBack = false;
    std::optional<int64_t> latestAtStart;
    std::optional<int64_t> latest;
};

GuardState g_state;

void Decide() {
    if (g_state.decided) return;
    g_state.decided = true;
    std::optional<nlohmann::json> file = sidefile::Read(sidefile::PathOf(ClockGuard::kFileName));
    if (file) {
        auto it = file->find("latestTimeSeen");
        if (it != file->end() && it->is_number_integer()) g_state.latestAtStart = it->get<int64_t>();
    }
    g_state.latest = g_state.latestAtStart;
    const int64_t now = UnixTimeNow();
    // With 1000 stored, a clock at 940 still passes and 939 counts as set back; with nothing
    // stored the result is false.
    g_state.wentBack = g_state.latestAtStart && now + ClockGuard::kToleranceSeconds < *g_state.latestAtStart;
    if (g_state.wentBack)
        engine::Debug::Log(
            "The device clock reads earlier than the latest time seen; this start grants no offline "
            "time");
}

}  // namespace

static const engine::StaticReset kReset{"ClockGuard", &ClockGuard::ResetStatics};

bool ClockGuard::ClockWentBack() {
    Decide();
    return g_state.wentBack;
}

std::optional<int64_t> ClockGuard::LatestSeenAtStart() {
    Decide();
    return g_state.latestAtStart;
}

void ClockGuard::Record() {
    Decide();
    const int64_t now = UnixTimeNow();
    // A clock at or behind the mark writes nothing, so setting it back cannot lower the mark.
    if (g_state.latest && *g_state.latest >= now) return;
    g_state.latest = now;
    sidefile::Write(sidefile::PathOf(kFileName), nlohmann::json{{"latestTimeSeen", now}});
}

// Clears decided too, so the next call reads the file again.
void ClockGuard::ResetStatics() { g_state = GuardState{}; }
