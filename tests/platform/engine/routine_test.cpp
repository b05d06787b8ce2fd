// Routines and timers run in game time and end with their component.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"

using namespace engine;

namespace {

// Drives routines, timers, the clock and the seeded random source with exact frame counts, so that
// each wait is seen both just before and just after it ends. Host supplies small routines that
// write to a shared trace, and the fixture steps the engine that resumes them. Starting a routine
// already runs it to its first wait, so the trace can hold entries before any frame. Parsing of
// time arguments and the random source are checked on their own, without the engine.
constexpr float kFrame = 1.0f / 60.0f;

struct Host : Component {
    std::vector<std::string> trace;

    Routine Inner() {
        trace.push_back("inner start");
        co_await NextFrame{};
        trace.push_back("inner end");
    }
    // Awaiting Inner holds this routine until the inner one ends, then goes on within the same
    // frame. The one-second wait starts from that frame, not from the start of the routine.
    Routine Outer() {
        trace.push_back("outer start");
        co_await Inner();
        trace.push_back("after inner");
        co_await WaitForSeconds{1.0f};
        trace.push_back("after 1s");
    }
    // Keeps only the pointer, so the flag must outlive the routine.
    Routine WaitFor(bool* flag) {
        co_await WaitUntil{[flag] { return *flag; }};
        trace.push_back("condition met");
    }
    // Has no end of its own. Its first tick comes a frame after the start, so the number of ticks
    // equals the number of frames it was allowed to run.
    Routine Forever() {
        for (;;) {
            co_await NextFrame{};
            trace.push_back("tick");
        }
    }
    Routine Fails() {
        // Waiting first makes the throw happen inside a later engine step instead of inside
        // StartCoroutine.
        co_await NextFrame{};
        throw std::runtime_error("routine broke");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    // Must stay declared above host, whose initialiser already uses it; members are built in order
    // of declaration.
    Engine engine;
    Host* host = engine.CreateObject("host")->AddComponent<Host>();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
};

}  // namespace

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceThenInGameTime) {
    host->StartCoroutine(host->Outer());
    EXPECT_EQ(host->trace, (std::vector<std::string>{"outer start", "inner start"}));
    Frames(1);
    EXPECT_EQ(host->trace.back(), "after inner");
    Frames(59);  // 59 frames after the wait began: just short of a second
    EXPECT_EQ(host->trace.back(), "after inner");
    Frames(1);
    EXPECT_EQ(host->trace.back(), "after 1s");
    EXPECT_EQ(engine.runningRoutineCount(), 0u);
}

TEST_F(RoutineTest, WaitUntilChecksEveryFrame) {
    bool ready = false;
    host->StartCoroutine(host->WaitFor(&ready));
    Frames(3);
    EXPECT_TRUE(host->trace.empty());
    // Changing the flag resumes nothing by itself; the condition is looked at again in the next
    // frame.
    ready = true;
    Frames(1);
    EXPECT_EQ(host->trace, std::vector<std::string>{"condition met"});
}

TEST_F(RoutineTest, StoppedByIdByStopAllAndWithTheComponent) {
    RoutineId a = host->StartCoroutine(host->Forever());
    Frames(2);
    EXPECT_EQ(host->trace.size(), 2u);
    host->StopCoroutine(a);
    Frames(2);
    EXPECT_EQ(host->trace.size(), 2u);

    host->StartCoroutine(host->Forever());
    host->StartCoroutine(host->Forever());
    host->StopAllCoroutines();
    Frames(1);
    // Still 2: the two routines were stopped before their first frame and so never ticked.
    EXPECT_EQ(host->trace.size(), 2u);

    host->StartCoroutine(host->Outer());
    engine.Destroy(&host->gameObject());
    Frames(1);
    EXPECT_EQ(engine.runningRoutineCount(), 0u);
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutines) {
    host->StartCoroutine(host->Forever());
    host->gameObject().SetActive(false);
    host->gameObject().SetActive(true);
    // Deactivation ends routines rather than pausing them, so switching the object back on brings
    // no ticks.
    Frames(2);
    EXPECT_TRUE(host->trace.empty());
}

TEST_F(RoutineTest, AFailureInsideARoutineIsLoggedAndEndsIt) {
    host->StartCoroutine(host->Fails());
    Frames(2);
    EXPECT_TRUE(engine.log().Contains("routine broke"));
    EXPECT_EQ(engine.runningRoutineCount(), 0u);
}

TEST_F(RoutineTest, TimersFireInGameTimeAndEndWithTheirComponent) {
    int repeats = 0, once = 0;
    host->InvokeRepeating([&] { ++repeats; }, 30.0f, 30.0f);
    host->Invoke([&] { ++once; }, 0.5f);
    // 1799 frames, one short of 30 s. The call must come on frame 1800 exactly, so rounding error
    // from adding up 1/60 must not shift it by a frame.
    Frames(60 * 30 - 1);
    EXPECT_EQ(repeats, 0);
    EXPECT_EQ(once, 1);
    Frames(1);
    EXPECT_EQ(repeats, 1);
    Frames(60 * 60);
    EXPECT_EQ(repeats, 3);
    host->CancelInvoke();
    // Runs past 120 s, when a fourth call would have come if the timer were still there.
    Frames(60 * 31);
    EXPECT_EQ(repeats, 3);
    EXPECT_EQ(once, 1);
}

// By the time the object returns, about 5.2 s have passed and both due times, 0.5 and 1 s, are
// long gone. The repeating timer comes first although it was due later, which matches the order in
// which the two were made.
TEST_F(RoutineTest, TimersWaitWhileTheObjectIsInactiveAndFireOnceWhenItIsBack) {
    std::vector<std::string> calls;
    host->InvokeRepeating([&] { calls.push_back("repeat"); }, 1.0f, 1.0f);
    host->Invoke([&] { calls.push_back("once"); }, 0.5f);
    Frames(12);  // 0.2 s
    host->gameObject().SetActive(false);
    Frames(60 * 5);
    EXPECT_TRUE(calls.empty()) << "nothing fires on an inactive object";
    host->gameObject().SetActive(true);
    Frames(1);
    // Both fell due while it was away: each fires once, none makes up the calls it missed.
    EXPECT_EQ(calls, (std::vector<std::string>{"repeat", "once"}));
    // The next call is counted from the late one, at about 6.2 s. On the original schedule it
    // would come at 6 s, within these 59 frames, and the size would already be 3.
    Frames(60 - 1);
    EXPECT_EQ(calls.size(), 2u);
    Frames(1);  // a whole period after the late call
    EXPECT_EQ(calls.size(), 3u);
}

// Disabling a component, unlike deactivating its object, stops neither kind of work: 60 frames
// give 60 ticks, and calls at 0.5 and 1 s.
TEST_F(RoutineTest, ADisabledComponentKeepsItsRoutinesAndTimers) {
    int fired = 0;
    host->StartCoroutine(host->Forever());
    host->InvokeRepeating([&] { ++fired; }, 0.5f, 0.5f);
    host->setEnabled(false);
    Frames(60);
    EXPECT_EQ(host->trace.size(), 60u);
    EXPECT_EQ(fired, 2);
}

TEST(SimulatedClockTest, AdvancesWithGameTimeAndShifts) {
    Engine engine;
    // The second argument is the local offset in seconds: three hours carry 23:35:10 UTC over
    // midnight to 02:35:10 for Now.
    engine.SetClock(std::make_unique<SimulatedClock>(1797982510.0, 3 * 3600));
    EXPECT_EQ(engine.clock().UtcNow().ToIso(), "2026-12-22T23:35:10");
    EXPECT_EQ(engine.clock().Now().ToIso(), "2026-12-23T02:35:10");
    // 120 frames add 2 s and the shift adds an hour, so both add up on the same clock.
    for (int i = 0; i < 120; ++i) engine.Step(kFrame);
    engine.clock().Shift(3600);
    EXPECT_EQ(engine.clock().UtcNow().ToIso(), "2026-12-23T00:35:12");
}

// Text without a zone is taken as UTC, while +03:00 means local time, so three hours come off. An
// impossible month, an empty text and an offset cut short are refused.
TEST(TimeArgumentTest, AcceptsIsoAndUnixSeconds) {
    struct Case {
        const char* text;
        bool ok;
        double utc;
    } cases[] = {
        {"1797982510", true, 1797982510},
        {"2026-12-22T23:35:10Z", true, 1797982510},
        {"2026-12-22T23:35:10+03:00", true, 1797982510 - 3 * 3600},
        {"2026-12-22 23:35:10", true, 1797982510},
        {"2026-13-22T23:35:10Z", false, 0},
        {"yesterday", false, 0},
        {"", false, 0},
        {"2026-12-22T23:35:10+3", false, 0},
    };
    for (const Case& c : cases) {
        double t = 0;
        EXPECT_EQ(ParseTimeArgument(c.text, &t), c.ok) << c.text;
        if (c.ok) EXPECT_EQ(t, c.utc) << c.text;
    }
}

TEST(RandomSourceTest, SameSeedSameRollsAndRangesHold) {
    RandomSource a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        int x = a.Range(0, 10);
        EXPECT_EQ(x, b.Range(0, 10));
        differs = differs || (x != c.Range(0, 10));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 10);
        float f = a.Range(2.0f, 3.0f);
        // Drawn only to keep b level with a; without it the two streams would part and the next
        // whole-number comparison would fail.
        b.Range(2.0f, 3.0f);
        EXPECT_GE(f, 2.0f);
        EXPECT_LE(f, 3.0f);
    }
    EXPECT_TRUE(differs);
    // Whole-number ranges leave out the upper bound, so equal bounds hold no value; the bound
    // itself is returned.
    EXPECT_EQ(a.Range(5, 5), 5);
}
