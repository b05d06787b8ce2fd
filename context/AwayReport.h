#pragma once
// What this start gave for the time the game was closed, for the welcome-back popup. The start steps that
// apply part of the absence (the collector's offline coins, the dragons' hunger, the daily diamond) each write
// down here what they applied, as they apply it; the popup takes the record once, when the main scene's last
// start step runs, and from then on nothing more is written: a main scene loaded again later applies its
// hunger without a popup, so it must not change the record either.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/EggType.h"

// The coins collector's offline step, as it ran: the stash before it and after it, its rate and capacity, and
// the minutes it was given.
struct CollectorAway {
    bool unlocked = false;
    int stashBefore = 0;
    int stashAfter = 0;
    int coinsPerMinute = 0;
    int capacity = 0;
    int minutes = 0;

    // What the stash gained.
    int64_t Earned() const;
    // What it would have gained without its capacity, less what it did gain: the coins that did not fit.
    int64_t Missed() const;
    // How many of the minutes away the collector stood full; nothing when it never was (or the minutes did
    // not fill it). All of them when it was full already when the game closed.
    std::optional<int> FullForMinutes() const;
    // Full already before the game closed.
    bool FullBeforeAway() const { return stashBefore >= capacity; }
};

struct DragonHunger {
    EGG_TYPE egg = EGG_TYPE::GOLD;
    int feedBefore = 0;
    int feedAfter = 0;
    int Lost() const { return feedBefore - feedAfter; }
};

struct AwayFigures {
    // Seconds since the game last saw the clock; nothing on a first start.
    std::optional<int64_t> awaySeconds;
    bool clockWentBack = false;
    std::optional<CollectorAway> collector;
    std::vector<DragonHunger> hunger;  // the hatched dragons only, in the catalogue's order
    bool dailyDiamond = false;
};

class AwayReport {
public:
    // A shorter absence (a restart, a quick look at another app) is not worth a popup.
    static constexpr int64_t kMinAwaySeconds = 120;

    static void RecordCollector(const CollectorAway& collector);
    static void RecordHunger(const DragonHunger& hunger);
    static void RecordDailyDiamond();

    // The record of this start, completed with the time away, once a process; nothing on later calls. Ends
    // the recording.
    static std::optional<AwayFigures> Take();
    // What Take gave, for whatever shows it later; nothing before.
    static const std::optional<AwayFigures>& Taken();
    // A clock set back always tells the player why nothing came; otherwise only an absence long enough.
    static bool WorthWelcome(const AwayFigures& figures);

    static void ResetStatics();
};
