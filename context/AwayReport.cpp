#include "context/AwayReport.h"

#include <algorithm>

#include "context/Context.h"
#include "persistence/CONS.h"
#include "persistence/ClockGuard.h"
#include "persistence/DataHelper.h"
#include "persistence/UnixTime.h"
#include "platform/engine/StaticReset.h"

namespace {

struct ReportState {
    bool taken = false;
    AwayFigures figures;
    std::optional<AwayFigures> given;
};

ReportState g_report;

// The time of the last save: the clock guard keeps it to the second; a save written before the guard existed
// has only the save's own stamp, a float good to 128 s. No stamp at all is a first start.
std::optional<int64_t> AwaySeconds() {
    const DataHelper* store = Context::dataHelper();
    if (!store) return std::nullopt;
    const float stamp = store->GetFloat(CONS::PAUSE_QUIT_TIME);
    if (stamp == 0.0f) return std::nullopt;
    const int64_t now = UnixTimeNow();
    const int64_t last = ClockGuard::LatestSeenAtStart().value_or(int64_t(double(stamp)));
    // A clock a few seconds behind (within the guard's tolerance) is no time away, not a negative one.
    return std::max<int64_t>(0, now - last);
}

}  // namespace

static const engine::StaticReset kReset{"AwayReport", &AwayReport::ResetStatics};

int64_t CollectorAway::Earned() const { return std::max<int64_t>(0, int64_t(stashAfter) - stashBefore); }

int64_t CollectorAway::Missed() const {
    const int64_t possible = int64_t(stashBefore) + int64_t(minutes) * coinsPerMinute;
    return std::max<int64_t>(0, possible - stashAfter);
}

std::optional<int> CollectorAway::FullForMinutes() const {
    if (minutes <= 0 || Missed() == 0) return std::nullopt;
    if (FullBeforeAway()) return minutes;
    // The minute whose coins first reached the capacity: from then on the stash stood full.
    const int64_t room = int64_t(capacity) - stashBefore;
    const int64_t fillingMinutes = (room + coinsPerMinute - 1) / coinsPerMinute;
    if (fillingMinutes >= minutes) return std::nullopt;
    return int(minutes - fillingMinutes);
}

void AwayReport::RecordCollector(const CollectorAway& collector) {
    if (!g_report.taken) g_report.figures.collector = collector;
}

void AwayReport::RecordHunger(const DragonHunger& hunger) {
    if (!g_report.taken) g_report.figures.hunger.push_back(hunger);
}

void AwayReport::RecordDailyDiamond() {
    if (!g_report.taken) g_report.figures.dailyDiamond = true;
}

std::optional<AwayFigures> AwayReport::Take() {
    if (g_report.taken) return std::nullopt;
    g_report.taken = true;
    AwayFigures figures = std::move(g_report.figures);
    g_report.figures = {};
    figures.clockWentBack = ClockGuard::ClockWentBack();
    if (!figures.clockWentBack) figures.awaySeconds = AwaySeconds();
    g_report.given = figures;
    return figures;
}

const std::optional<AwayFigures>& AwayReport::Taken() { return g_report.given; }

bool AwayReport::WorthWelcome(const AwayFigures& figures) {
    if (figures.clockWentBack) return true;
    return figures.awaySeconds && *figures.awaySeconds >= kMinAwaySeconds;
}

void AwayReport::ResetStatics() { g_report = ReportState{}; }
