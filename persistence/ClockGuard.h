#pragma once
// The latest device time the game has seen, kept in "clock.json" beside the settings. A start whose clock
// reads earlier than that has had its clock set back since: that start grants no offline coins, no hunger
// and no daily diamond, so that moving the clock back and forth earns nothing.
#include <cstdint>
#include <optional>

class ClockGuard {
public:
    static constexpr const char* kFileName = "clock.json";
    // A clock corrected by the network moves by seconds; only a bigger step back counts as set back.
    static constexpr int64_t kToleranceSeconds = 60;

    // Decided once a process, at the first call (the start steps), and the same answer after.
    static bool ClockWentBack();
    // The latest time seen before this start; nothing on a first start.
    static std::optional<int64_t> LatestSeenAtStart();
    // Keeps the later of the latest time seen and now; the game calls it with each save.
    static void Record();

    static void ResetStatics();
};
