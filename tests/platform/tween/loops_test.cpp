// Looping tweens: restart and yoyo values through a cycle, finite counts ending where they should, and
// endless loops that keep their period.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/tween/Tweens.h"
#include "tests/platform/tween/TweenTestUtil.h"

using namespace engine;
using namespace tween_test;
using tween::Ease;
using tween::LoopType;

namespace {

// One row of the table: how the tween is set up, how long it runs and what must be seen then.
// Eighths of a second and these expected values are exact in binary floating point, which is why
// the test can compare with EXPECT_EQ.
struct LoopCase {
    const char* name;
    LoopType type;
    // A negative count loops without end, and 0 is treated as 1.
    int loops;
    Ease ease;
    int steps;  // of 1/8 s, on a 1 s tween from 1 to 2
    float expected;
    bool complete;
};

// GoogleTest finds this by argument-dependent lookup, so it has to sit in the same namespace as
// LoopCase.
void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class Loops : public testing::TestWithParam<LoopCase> {};

TEST_P(Loops, ValueThroughTheCycle) {
    const LoopCase& c = GetParam();
    Engine e;
    GameObject* o = ObjectAtScale(e, 1);
    int completions = 0;
    tween::ScaleTo(o->transform(), 2.0f, 1.0f).SetLoops(c.loops, c.type).SetEase(c.ease).OnComplete([&] {
        ++completions;
    });
    StepFrames(e, c.steps, 0.125f);
    EXPECT_EQ(o->transform().localScale().x, c.expected);
    // Counting calls, rather than setting a flag, also catches a completion that runs twice, as in
    // the row that steps on for two seconds after its last loop.
    EXPECT_EQ(completions, c.complete ? 1 : 0);
}

// Progress on a yoyo's way back is folded before the ease is applied. After 10 steps, 1.25 s,
// OutQuad gets 0.75 and gives 1 - 0.25 * 0.25 = 0.9375, so the scale is 1.9375; an ease run
// forwards on the way back would give 1.5625. A restart loop that ends shows the start value of
// the next one, except for the last, which stays on the target.
const LoopCase kLoopCases[] = {
    {"YoyoQuarter", LoopType::Yoyo, -1, Ease::Linear, 2, 1.25f, false},
    {"YoyoHalf", LoopType::Yoyo, -1, Ease::Linear, 4, 1.5f, false},
    {"YoyoJustBeforeTheTurn", LoopType::Yoyo, -1, Ease::Linear, 7, 1.875f, false},
    {"YoyoAtTheTurn", LoopType::Yoyo, -1, Ease::Linear, 8, 2.0f, false},
    {"YoyoQuarterOfTheWayBack", LoopType::Yoyo, -1, Ease::Linear, 10, 1.75f, false},
    {"YoyoHalfWayBack", LoopType::Yoyo, -1, Ease::Linear, 12, 1.5f, false},
    {"YoyoBackAtTheStart", LoopType::Yoyo, -1, Ease::Linear, 16, 1.0f, false},
    {"YoyoSecondRoundQuarter", LoopType::Yoyo, -1, Ease::Linear, 18, 1.25f, false},
    // The way back retraces the way there: the ease runs backwards too.
    {"YoyoOutQuadQuarter", LoopType::Yoyo, -1, Ease::OutQuad, 2, 1.4375f, false},
    {"YoyoOutQuadQuarterOfTheWayBack", LoopType::Yoyo, -1, Ease::OutQuad, 10, 1.9375f, false},
    {"YoyoOfTwoEndsAtItsStart", LoopType::Yoyo, 2, Ease::Linear, 16, 1.0f, true},
    {"YoyoOfThreeEndsAtItsEnd", LoopType::Yoyo, 3, Ease::Linear, 24, 2.0f, true},
    {"RestartQuarter", LoopType::Restart, 3, Ease::Linear, 2, 1.25f, false},
    {"RestartHalf", LoopType::Restart, 3, Ease::Linear, 4, 1.5f, false},
    {"RestartJustBeforeTheEndOfALoop", LoopType::Restart, 3, Ease::Linear, 7, 1.875f, false},
    {"RestartEndOfALoopStartsAgain", LoopType::Restart, 3, Ease::Linear, 8, 1.0f, false},
    {"RestartSecondLoopQuarter", LoopType::Restart, 3, Ease::Linear, 10, 1.25f, false},
    {"RestartLastLoopEndsOnTheTarget", LoopType::Restart, 3, Ease::Linear, 24, 2.0f, true},
    {"RestartAfterTheLastLoopStaysPut", LoopType::Restart, 3, Ease::Linear, 40, 2.0f, true},
    {"ZeroLoopsMeansOne", LoopType::Restart, 0, Ease::Linear, 8, 2.0f, true},
};

INSTANTIATE_TEST_SUITE_P(Tween, Loops, testing::ValuesIn(kLoopCases),
                         [](const testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

TEST(EndlessLoops, APulseKeepsItsPeriodAfterAThousandCycles) {
    // An icon pulsing to 1.5 and back with a two-second period, at sixty frames a second.
    Engine e;
    GameObject* o = ObjectAtScale(e, 1);
    bool done = false;
    tween::Tween t =
        tween::ScaleTo(o->transform(), 1.5f, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { done = true; });
    float lowest = 1, highest = 1;
    // One pulse is two loops of a second each, there and back, so 120 frames make a pulse.
    for (int i = 0; i < 1000 * 120; ++i) {
        e.Step(kFrame);
        lowest = std::min(lowest, o->transform().localScale().x);
        highest = std::max(highest, o->transform().localScale().x);
    }
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(done);
    // Both extremes start at 1, so the first check says the scale never dips below its start, and
    // the second says it reaches 1.5 exactly and never passes it.
    EXPECT_EQ(lowest, 1.0f);
    EXPECT_EQ(highest, 1.5f);
    // 120 000 frames of a float sixtieth are a hair over 2000 s: two thousand loops, back at the start.
    EXPECT_EQ(t.CompletedLoops(), 2000);
    // The summed frame times carry a little rounding, so the position in the cycle is only near
    // the start here. Sixty more frames are one more loop and bring it to the far end.
    EXPECT_NEAR(o->transform().localScale().x, 1.0f, 1e-3f);
    StepFrames(e, 60);
    EXPECT_NEAR(o->transform().localScale().x, 1.5f, 1e-3f);
}

TEST(EndlessLoops, OneLongFrameCoversSeveralLoops) {
    Engine e;
    GameObject* o = ObjectAtScale(e, 1);
    tween::Tween t = tween::ScaleTo(o->transform(), 2.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear);
    // Three whole loops fit into 3.25 s and a quarter is left. The fourth loop runs backwards, so
    // the scale is 2 - 0.25 = 1.75.
    e.Step(3.25f);
    EXPECT_EQ(t.CompletedLoops(), 3);
    EXPECT_EQ(o->transform().localScale().x, 1.75f);
}

TEST(EndlessLoops, OfNoLengthSitOnTheEndValue) {
    Engine e;
    GameObject* o = ObjectAtScale(e, 1);
    // With no length, elapsed time cannot be divided into loops. The step must still return, and
    // the tween must stay active while it holds its target.
    tween::Tween t = tween::ScaleTo(o->transform(), 2.0f, 0.0f).SetLoops(-1);
    StepFrames(e, 10);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(o->transform().localScale().x, 2.0f);
}

}  // namespace
