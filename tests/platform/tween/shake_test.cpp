// Shake-scale: back exactly on the start scale, fading, repeatable for a seed, and shaped by randomness.
#include <gtest/gtest.h>

#include <vector>

#include "platform/tween/Tweens.h"
#include "tests/platform/tween/TweenTestUtil.h"

using namespace engine;
using namespace tween_test;

namespace {

// Everything is copied out of the engine, so a run can be examined after the engine that made it
// is gone.
struct ShakeRun {
    std::vector<Vec3> scales;  // one a frame
    int completions = 0;
    Vec3 final;
};

// Runs a one-second shake of strength 1 with ten shakes, in an engine of its own. The 70 frames go
// ten past the end, so a tween that still wrote to the scale or completed again would be seen.
ShakeRun Shake(uint64_t seed, bool fadeOut, float randomness = 90, Vec3 start = {1, 1, 1}) {
    Engine e;
    // The seed is set before the shake is made, so that its random draws all come from a known
    // state.
    e.random().Seed(seed);
    GameObject* o = e.CreateObject("Button");
    o->transform().setLocalScale(start);
    ShakeRun run;
    tween::ShakeScale(o->transform(), 1.0f, 1.0f, 10, randomness, fadeOut).OnComplete([&] { ++run.completions; });
    for (int i = 0; i < 70; ++i) {
        e.Step(kFrame);
        // Entry i holds the scale after frame i + 1, so frame 60 is scales[59].
        run.scales.push_back(o->transform().localScale());
    }
    run.final = o->transform().localScale();
    return run;
}

float Deviation(const Vec3& scale, const Vec3& start) { return Length(scale - start); }

TEST(ShakeScale, EndsExactlyOnTheStartScaleAndCompletesOnce) {
    for (bool fadeOut : {true, false}) {
        SCOPED_TRACE(fadeOut ? "fading" : "not fading");
        // The axes differ from each other and from 1, so a shake that returned to unit scale
        // instead of its own start would fail.
        const Vec3 start{0.8f, 1.2f, 1};
        ShakeRun run = Shake(7, fadeOut, 90, start);
        EXPECT_EQ(run.final, start);
        EXPECT_EQ(run.scales[59], start) << "on frame 60, the end of its second";
        EXPECT_EQ(run.completions, 1);
        float largest = 0;
        for (const Vec3& s : run.scales) largest = std::max(largest, Deviation(s, start));
        EXPECT_GT(largest, 0.5f) << "it did shake";
        EXPECT_LE(largest, 1.0f + 1e-5f) << "never further than the strength";
    }
}

TEST(ShakeScale, FadingOutShrinksTheShakesToNothing) {
    // Looks at the entries from `from` up to but not including `to`. At six frames a shake, 0 to
    // 12 covers the first two shakes and 42 to 54 the eighth and ninth.
    auto largestIn = [](const ShakeRun& run, int from, int to) {
        float m = 0;
        for (int i = from; i < to; ++i) m = std::max(m, Deviation(run.scales[size_t(i)], Vec3::one()));
        return m;
    };
    // Both runs share a seed, so the fade is the only difference in how they are set up.
    ShakeRun fading = Shake(11, true), steady = Shake(11, false);
    EXPECT_GT(largestIn(fading, 0, 12), 2 * largestIn(fading, 42, 54)) << "late shakes are smaller";
    EXPECT_LT(largestIn(fading, 42, 54), 0.45f);
    EXPECT_GT(largestIn(steady, 42, 54), 0.9f) << "without fading the late shakes keep their strength";
}

TEST(ShakeScale, TheSameSeedRepeatsTheSameShake) {
    ShakeRun a = Shake(42, true), b = Shake(42, true), c = Shake(43, true);
    EXPECT_EQ(a.scales, b.scales);
    EXPECT_NE(a.scales, c.scales);
}

TEST(ShakeScale, NoRandomnessShakesToAndFroAlongOneLine) {
    // Frames 6, 12, 18, ... land on the shakes' turning points (ten a second at sixty frames a second).
    ShakeRun run = Shake(5, false, 0);
    const Vec3 first = run.scales[5] - Vec3::one();
    // The dot products below read as cosines only if the first turn has length 1, hence the
    // ASSERT.
    ASSERT_NEAR(Length(first), 1.0f, 1e-3f);
    // The tenth turn would be frame 60, where the scale is already back at its start and has no
    // direction, so the loop stops at 9.
    for (int k = 2; k <= 9; ++k) {
        SCOPED_TRACE("turn " + std::to_string(k));
        const Vec3 turn = run.scales[size_t(6 * k - 1)] - Vec3::one();
        // Even turns point opposite to the first and odd ones along it: turn 2 gives -1, turn 3
        // gives 1.
        EXPECT_NEAR(Dot(turn, first), (k % 2 ? 1.0f : -1.0f), 1e-3f);
    }
}

TEST(ShakeScale, FullRandomnessTurnsAwayFromTheLine) {
    ShakeRun run = Shake(5, false, 90);
    const Vec3 first = run.scales[5] - Vec3::one();
    bool offLine = false;
    for (int k = 2; k <= 9; ++k) {
        const Vec3 turn = run.scales[size_t(6 * k - 1)] - Vec3::one();
        // The inner absolute value treats to and fro as the same line; one turn whose cosine is
        // off by more than 0.05 is enough.
        offLine = offLine || std::fabs(std::fabs(Dot(turn, first)) - 1) > 0.05f;
        EXPECT_NEAR(Length(turn), 1.0f, 1e-3f);
    }
    EXPECT_TRUE(offLine);
}

TEST(ShakeScale, DiesWithItsObject) {
    Engine e;
    GameObject* o = e.CreateObject("Button");
    bool done = false;
    tween::Tween t = tween::ShakeScale(o->transform(), 1.0f).OnComplete([&] { done = true; });
    StepFrames(e, 10);
    e.Destroy(o);
    // Together with the first ten frames this runs past the shake's one second, so a surviving
    // tween would have completed.
    StepFrames(e, 60);
    EXPECT_FALSE(done);
    EXPECT_FALSE(t.IsActive());
}

}  // namespace
