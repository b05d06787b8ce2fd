// A long stretch of play, headless and as fast as it runs: a tap a second on the egg (then on the dragon that
// hatches), the collector's scene every ten minutes, the timed saves. The peak memory of the process after
// the first stretch and at the end must be the same within noise, or something grows with play.
//
// DRAGONEGG_SOAK_HOURS sets the game time (the reliability harness runs 24 and compares the peak at one hour
// with the peak at the end); without it the run is a short one for every test run.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "context/SceneUtils.h"
#include "gameplay/GameManager.h"
#include "persistence/CONS.h"
#include "platform/engine/LocateOnScreen.h"
#include "scenes/Scenes.h"
#include "tests/support/GameHarness.h"

namespace {

constexpr double kUtcStart = 1797971584;  // 2026-12-22 20:33:04 UTC
constexpr int kSceneTripEverySeconds = 600;
constexpr int kSecondsInCollectorScene = 60;
// The noise of a peak measured in pages: the allocator's arenas and the log's kept lines settle in steps.
constexpr long kNoiseKiB = 4096;

// AddressSanitizer holds freed memory back for a while (its quarantine), so under it the peak grows with
// any churn and says nothing about leaks, which it reports itself at the end.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPeakMeansAnything = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPeakMeansAnything = false;
#else
constexpr bool kPeakMeansAnything = true;
#endif
#else
constexpr bool kPeakMeansAnything = true;
#endif

// The process's peak resident memory so far, in KiB (VmHWM).
long PeakRssKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

double SoakHours() {
    const char* set = std::getenv("DRAGONEGG_SOAK_HOURS");
    return set ? std::atof(set) : 0.5;
}

class Soak : public test_support::GameHarness {
protected:
    Soak() : GameHarness("soak") {}

    void Start() {
        engine::Engine& e = NewProcess(kUtcStart);
        e.random().Seed(11);
        scenes::RegisterScenes(e);
        e.LoadSceneNow(scenes::kMainScene);
        Frame();
    }
    // One second of game time, beginning with a tap on the egg or the dragon while the main scene is up.
    void PlayOneSecond() {
        std::optional<engine::Vec2> at = engine::LocateOnScreen(engine(), CONS::PLAYER_EGG);
        if (!at) at = engine::LocateOnScreen(engine(), CONS::PLAYER_DRAGON);
        if (!at) return Frames(60);
        engine().input().Press(*at);
        Frame();
        engine().input().Release(*at);
        Frames(59);
        ++taps;
    }
    void PlaySeconds(long seconds) {
        for (long s = 0; s < seconds; ++s, ++played) {
            if (played > 0 && played % kSceneTripEverySeconds == 0) TripToTheCollector();
            PlayOneSecond();
        }
    }
    void TripToTheCollector() {
        SceneUtils::GoToScene(SCENE_NAME::CoinsCollector);
        Seconds(kSecondsInCollectorScene);
        SceneUtils::GoToScene(SCENE_NAME::TheEgg);
        Frame();
        ++trips;
    }

    long played = 0, taps = 0, trips = 0;
};

TEST_F(Soak, PeakMemoryAfterTheFirstStretchHoldsToTheEnd) {
    const double hours = SoakHours();
    // The first hour of a long run, half of a short one: the time it takes every pool and cache to fill.
    const double checkpointHours = hours >= 2 ? 1 : hours / 2;
    Start();
    PlaySeconds(long(checkpointHours * 3600));
    const long atCheckpoint = PeakRssKiB();
    const size_t logAtCheckpoint = engine().log().lines().size();
    PlaySeconds(long(hours * 3600) - played);
    const long atEnd = PeakRssKiB();
    // The log keeps its last lines up to a cap; while it fills, the peak grows with it, and that is no leak.
    std::printf(
        "soak: %.2f h of game time, %ld taps, %ld scene trips, %ld coins, peak RSS %ld KiB at %.2f h and "
        "%ld KiB at %.2f h, log lines kept %zu and %zu of at most %zu\n",
        hours, taps, trips, long(GameManager::Coins()), atCheckpoint, checkpointHours, atEnd, hours, logAtCheckpoint,
        engine().log().lines().size(), engine::Log::kKeptLines);
    ASSERT_GT(atCheckpoint, 0) << "no /proc/self/status";
    if (kPeakMeansAnything) {
        EXPECT_LE(atEnd - atCheckpoint, kNoiseKiB);
    }
    EXPECT_GT(taps, long(hours * 3600 * 0.85)) << "the taps stopped reaching the egg or the dragon";
    EXPECT_GT(GameManager::Coins(), 0);
}

}  // namespace
