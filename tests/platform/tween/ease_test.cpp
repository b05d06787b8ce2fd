// Easing curves: exact ends (tweens must land on their values) and the shapes the names promise.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "platform/tween/Ease.h"

using tween::Ease;
using tween::Evaluate;

namespace tween {
// Failure messages name the ease rather than print its bytes.
void PrintTo(Ease e, std::ostream* os) { *os << EaseName(e); }
}  // namespace tween

namespace {

// Holds no state of its own. Each TEST_P on it runs once for each curve in tween::kAllEases, so a
// curve added to that list is covered here without a new test.
class EveryEase : public testing::TestWithParam<Ease> {};

TEST_P(EveryEase, StartsAtExactlyZeroAndEndsAtExactlyOne) {
    const Ease e = GetParam();
    EXPECT_EQ(Evaluate(e, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(e, 1.0f), 1.0f);
    // Progress outside the range is held at the ends.
    EXPECT_EQ(Evaluate(e, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(e, 1.5f), 1.0f);
    // NaN compares false with everything, so a clamp made of plain comparisons can let it through.
    // It has to count as the start of the curve, or a single bad progress value would spread into
    // whatever is being tweened.
    EXPECT_EQ(Evaluate(e, NAN), 0.0f);
}

TEST_P(EveryEase, IsContinuousNearItsEnds) {
    const Ease e = GetParam();
    // Exact ends alone could hide a jump right beside them. Allowing 1e-3 of change over 1e-4 of
    // progress permits a slope of about ten; a cubic ease leaving at slope 3 moves only 3e-4 here.
    EXPECT_NEAR(Evaluate(e, 1e-4f), 0.0f, 1e-3f);
    EXPECT_NEAR(Evaluate(e, 1 - 1e-4f), 1.0f, 1e-3f);
}

TEST_P(EveryEase, StaysInRangeUnlessItIsABackEase) {
    const Ease e = GetParam();
    const bool back = e == Ease::InBack || e == Ease::OutBack || e == Ease::InOutBack;
    // The extremes are seeded with the ends of the range, so a curve that stays inside leaves them
    // untouched and the equality checks below mean "never went outside".
    float lowest = 0, highest = 1, previous = 0;
    bool rising = true;
    for (int i = 0; i <= 1000; ++i) {
        const float v = Evaluate(e, float(i) / 1000);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        // Once false it stays false, so a single backward step anywhere in the 1001 samples is
        // remembered.
        rising = rising && v >= previous;
        previous = v;
    }
    if (back) {
        EXPECT_TRUE(lowest < -0.05f || highest > 1.05f) << "a Back ease overshoots";
    } else {
        EXPECT_EQ(lowest, 0.0f);
        EXPECT_EQ(highest, 1.0f);
        EXPECT_TRUE(rising) << "never turns back";
    }
}

// The ease names become part of the test names, so GoogleTest needs each to be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Ease, EveryEase, testing::ValuesIn(tween::kAllEases),
                         [](const testing::TestParamInfo<Ease>& info) {
                             return std::string(tween::EaseName(info.param));
                         });

// The expected values are worked by hand from the formulas. InOutQuad at 0.25 is 2 * 0.25 * 0.25 =
// 0.125, and at 0.75 it is 1 - 0.125 = 0.875; OutCubic at 0.5 is 1 - 0.5 * 0.5 * 0.5 = 0.875.
TEST(Ease, MidpointsHaveTheirCurvesShape) {
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutQuad, 0.5f, 0.5f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(tween::EaseName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-6f);
    }
}

TEST(Ease, OutBackPassesTheEndByAboutTenPercentThenSettles) {
    float peak = 0, peakAt = 0;
    for (int i = 0; i <= 1000; ++i) {
        const float t = float(i) / 1000, v = Evaluate(Ease::OutBack, t);
        if (v > peak) peak = v, peakAt = t;
    }
    EXPECT_NEAR(peak, 1.1f, 0.01f);
    // The peak has to fall in the second half, yet leave at least the last tenth of the time for
    // settling back to 1.
    EXPECT_GT(peakAt, 0.5f);
    EXPECT_LT(peakAt, 0.9f);
    EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0.0f) << "InBack pulls back first";
}

}  // namespace
