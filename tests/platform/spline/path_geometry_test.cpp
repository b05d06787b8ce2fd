// The path's shape: through its points, smooth at the joins, measured along its length, facing its way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/platform/spline/PathFixtures.h"

using namespace spline_test;
using engine::Distance;
using engine::Dot;
using engine::Length;
using engine::Normalize;
using engine::Quat;
using spline::SplinePath;

namespace {

// Samples the curve that SplinePath lays through its points and compares it with facts worked out
// apart from it: the given points, straight-line lengths, and directions taken from nearby
// positions. Paths are built in the fixture's engine through MakePath, or by hand where the
// object's transform must be set first. Distance along the path is the common measure, so the
// tests also check that it agrees with space, with percent and with projection back onto the
// curve. Degenerate paths and distances outside the range must still give usable places.
class PathGeometryTest : public ::testing::Test {
protected:
    engine::Engine engine;
};

// Direction of travel measured from positions alone, over a step short against the pieces.
Vec3 Chord(const SplinePath& path, double from, double to) {
    // The two distances must differ, or this divides by zero. Where distance is true length, the
    // result is close to a unit vector.
    return (path.EvaluatePosition(to) - path.EvaluatePosition(from)) / float(to - from);
}

}  // namespace

TEST_F(PathGeometryTest, PassesThroughEveryPointInOrder) {
    for (const auto& shape : CurvedShapes()) {
        SCOPED_TRACE(shape.name);
        SplinePath* path = MakePath(engine, shape.name, shape.points);
        EXPECT_EQ(path->PointDistance(0), 0.0);
        // The ends are compared exactly, so that code stopping at the last point's distance has
        // also reached the length. The strict rise below holds because no shape repeats a
        // neighbouring point.
        EXPECT_EQ(path->PointDistance(path->pointCount() - 1), path->length());
        for (int i = 0; i < path->pointCount(); ++i) {
            SCOPED_TRACE("point " + std::to_string(i));
            ExpectNear(path->EvaluatePosition(path->PointDistance(i)), shape.points[i], 1e-4f);
            if (i > 0) {
                EXPECT_GT(path->PointDistance(i), path->PointDistance(i - 1));
            }
        }
    }
}

TEST_F(PathGeometryTest, DirectionDoesNotJumpWhereTwoPiecesMeet) {
    // Second-order one-sided differences, so the bend of the curve itself cancels out: what is left on a
    // smooth join is rounding, under 1e-3; a corner of one degree would leave 1.7e-2.
    const double h = 5e-3;
    for (const auto& shape : CurvedShapes()) {
        SCOPED_TRACE(shape.name);
        SplinePath* path = MakePath(engine, shape.name, shape.points);
        const auto at = [path](double d) { return path->EvaluatePosition(d); };
        // Only inner points join two pieces; the first and last have a curve on one side alone.
        for (int i = 1; i + 1 < path->pointCount(); ++i) {
            SCOPED_TRACE("join at point " + std::to_string(i));
            const double s = path->PointDistance(i);
            // Uses samples at or before the join only, and the next line only at or after it, so a
            // corner is not averaged away. For a curve d * d, (3s² - 4(s-h)² + (s-2h)²) / 2h is
            // exactly 2s: the bend drops out.
            const Vec3 before = (at(s) * 3 - at(s - h) * 4 + at(s - 2 * h)) / float(2 * h);
            const Vec3 after = (at(s + h) * 4 - at(s) * 3 - at(s + 2 * h)) / float(2 * h);
            EXPECT_LT(Length(after - before), 2e-3f);
            EXPECT_NEAR(Length(before), 1.0f, 2e-3f);  // unit speed: distance is length along the curve
        }
    }
}

TEST_F(PathGeometryTest, APointGivenTwiceMakesACorner) {
    SplinePath* path = MakePath(engine, "corner", {{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 2, 0}});
    // The legs are 2 + 0 + 2: the repeated point adds no length, and the pieces beside it must be
    // straight.
    EXPECT_NEAR(path->length(), 4.0, 1e-9);
    const double s = path->PointDistance(1);
    // Each chord stays on its own side of the corner. One taken across it would give a diagonal
    // and hide the turn.
    ExpectNear(Normalize(Chord(*path, s - 1e-3, s)), {1, 0, 0}, 1e-3f);
    ExpectNear(Normalize(Chord(*path, s, s + 1e-3)), {0, 1, 0}, 1e-3f);
    // The corner itself still faces somewhere definite.
    EXPECT_NEAR(Length(path->Evaluate(s).forward), 1.0f, 1e-5f);
}

TEST_F(PathGeometryTest, ATightTurnDoesNotSwingWide) {
    // Two legs of 10 joined by a leg of 0.5: evenly weighted pieces would swing 1.25 past the turn;
    // weighting by the chords keeps the curve within a quarter of the short leg.
    SplinePath* path = MakePath(engine, "tight U-turn", CurvedShapes()[2].points);
    float widest = 0;
    for (int k = 0; k <= 2000; ++k) widest = std::max(widest, path->EvaluatePosition(path->length() * k / 2000).x);
    // The bound is 10 + 0.25 * 0.5 = 10.125.
    EXPECT_LT(widest, 10.0f + 0.25f * 0.5f);
}

TEST_F(PathGeometryTest, TwoPointsMakeAStraightLineOfExactLength) {
    const struct {
        Vec3 a, b;
    } cases[] = {
        {{0, 0, 0}, {3, 4, 0}},
        {{7, -2, 3}, {0.36f, -2, 4.5f}},
        {{7, -2, 12}, {0.36f, -2, 4.5f}},
        {{-1, 2, -3}, {-1, 2, 7}},
    };
    for (const auto& c : cases) {
        // Widened to double before subtracting: a float difference could be off by about 1e-7 of
        // the value, far more than the 1e-12 allowed for the length. The first case gives sqrt(9 +
        // 16) = 5.
        const double dx = double(c.b.x) - c.a.x, dy = double(c.b.y) - c.a.y, dz = double(c.b.z) - c.a.z;
        const double exact = std::sqrt(dx * dx + dy * dy + dz * dz);
        SCOPED_TRACE("length " + std::to_string(exact));
        SplinePath* path = MakePath(engine, "line", {c.a, c.b});
        EXPECT_NEAR(path->length(), exact, 1e-12 * exact);
        const Vec3 along = Normalize(c.b - c.a);
        for (double f : {0.0, 0.1, 0.25, 0.5, 0.8, 1.0}) {
            SCOPED_TRACE("fraction " + std::to_string(f));
            // Positions are floats, so they get a much wider tolerance than the length.
            ExpectNear(path->EvaluatePosition(f * exact), engine::Lerp(c.a, c.b, float(f)), 1e-5f);
            ExpectNear(path->Evaluate(f * exact).forward, along, 1e-6f);
        }
    }
}

TEST_F(PathGeometryTest, DistanceIsLengthAlongTheCurve) {
    for (const auto& shape : CurvedShapes()) {
        SCOPED_TRACE(shape.name);
        SplinePath* path = MakePath(engine, shape.name, shape.points);
        const int steps = 20000;
        const double step = path->length() / steps;
        double walked = 0, worst = 0;
        for (int k = 0; k < steps; ++k) {
            const double chord = Distance(path->EvaluatePosition(k * step), path->EvaluatePosition((k + 1) * step));
            // The sum and the worst step catch different errors: a curve run too fast in one place
            // and too slow in another could still add up to the length, but one of its chords
            // would differ from step.
            walked += chord;
            worst = std::max(worst, std::abs(chord / step - 1));
        }
        // Equal steps of distance are equal steps in space, and they add up to the length.
        EXPECT_LT(worst, 5e-3);  // what is left is the rounding of float positions a short step apart
        EXPECT_NEAR(walked, path->length(), 1e-6 * path->length());
    }
}

TEST_F(PathGeometryTest, DistanceToPositionAndBack) {
    for (const auto& shape : CurvedShapes()) {
        SCOPED_TRACE(shape.name);
        SplinePath* path = MakePath(engine, shape.name, shape.points);
        // 98 places, both ends included. On the U-turn the long legs are only 0.5 apart, so
        // projection must also pick the right leg.
        for (int k = 0; k <= 97; ++k) {
            const double d = path->length() * k / 97;
            SCOPED_TRACE("distance " + std::to_string(d));
            EXPECT_NEAR(path->Project(path->EvaluatePosition(d)), d, 1e-4);
            const double percent = path->DistanceToPercent(d);
            // This round trip does not pass through a float position as the projection does, so it
            // is held to 1e-9 instead of 1e-4.
            EXPECT_NEAR(path->PercentToDistance(percent), d, 1e-9);
            EXPECT_NEAR(path->EvaluatePercent(percent).distance, d, 1e-9);
        }
    }
}

TEST_F(PathGeometryTest, OutOfRangeDistancesStayOnThePath) {
    SplinePath* path = MakePath(engine, "line", {{0, 0, 0}, {0, 0, 5}});
    ExpectNear(path->EvaluatePosition(-3), {0, 0, 0}, 0);
    ExpectNear(path->EvaluatePosition(99), {0, 0, 5}, 1e-6f);
    // NaN fails every ordered comparison, so a plain range check can let it through; it has to
    // count as the start.
    ExpectNear(path->EvaluatePosition(std::nan("")), {0, 0, 0}, 0);
    // 2 is already past the end, so percent does not run to 100 here.
    EXPECT_EQ(path->EvaluatePercent(2).distance, path->length());
    EXPECT_EQ(path->Evaluate(-1).percent, 0.0);
}

TEST_F(PathGeometryTest, RotationLooksAlongTheWayWithTheUpVector) {
    struct Case {
        std::string name;
        std::vector<Vec3> points;
        Vec3 up;
    };
    const Case cases[] = {
        {"camera flight, world up", CurvedShapes()[0].points, {0, 1, 0}},
        {"zigzag, world up", CurvedShapes()[1].points, {0, 1, 0}},
        {"a climb in the y-z plane, x up", {{0, 0, 0}, {0, 5, 1}, {0, 6, 6}, {0, 2, 9}}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SplinePath* path = MakePath(engine, c.name, c.points);
        // Travel parallel to the up vector would leave the roll undefined. In the third case x is
        // perpendicular to the whole y-z curve, so even its steep parts have a definite answer.
        path->SetUpVector(c.up);
        // Leaving out both ends keeps the two chord samples, 1e-3 to either side, on the path.
        for (int k = 1; k < 50; ++k) {
            const double d = path->length() * k / 50;
            SCOPED_TRACE("distance " + std::to_string(d));
            const Quat r = path->Evaluate(d).rotation;
            const Vec3 forward = r * Vec3::forward(), up = r * Vec3::up(), right = r * Vec3::right();
            ExpectNear(forward, Normalize(Chord(*path, d - 1e-3, d + 1e-3)), 2e-3f);
            ExpectNear(forward, path->Evaluate(d).forward, 1e-5f);
            EXPECT_NEAR(Dot(right, c.up), 0.0f, 1e-5f);  // no roll about the way of travel
            // Needed beside the check above, which an upside-down frame would pass as well.
            EXPECT_GT(Dot(up, c.up), 0.0f);
        }
    }
}

TEST_F(PathGeometryTest, NewPointsGiveANewShapeAndLength) {
    SplinePath* path = MakePath(engine, "path", {{0, 0, 0}, {0, 0, 2}});
    const auto before = path->revision();
    EXPECT_NEAR(path->length(), 2.0, 1e-12);
    path->SetPoints({{0, 0, 0}, {0, 0, 2}, {4, 0, 2}});
    EXPECT_GT(path->revision(), before);
    // The straight legs are 2 + 4 = 6, and a curve that bends through the middle point has to be
    // longer.
    EXPECT_GT(path->length(), 6.0);
    ExpectNear(path->EvaluatePosition(path->length()), {4, 0, 2}, 1e-5f);
}

TEST_F(PathGeometryTest, PointsRelativeToTheObjectArePlacedInTheWorld) {
    SplinePath* path = engine.CreateObject("local")->AddComponent<SplinePath>();
    path->transform().setPosition({10, 0, 0});
    path->transform().setRotation(Quat::Euler(0, 90, 0));  // local forward is world +x
    // The transform is set first because local points are turned into world points with it here.
    // {0, 1, 4} goes 4 along world +x and 1 up from {10, 0, 0}, giving {14, 1, 0}.
    path->SetPoints({{0, 0, 0}, {0, 0, 2}, {0, 1, 4}}, spline::Space::Local);
    ExpectNear(path->GetPoint(1), {12, 0, 0}, 1e-5f);
    ExpectNear(path->GetPoint(2), {14, 1, 0}, 1e-5f);
    ExpectNear(path->GetPoints(spline::Space::Local)[2], {0, 1, 4}, 1e-5f);
    // Moving the object later leaves the path where it was put.
    path->transform().setPosition({-5, 0, 0});
    ExpectNear(path->EvaluatePosition(path->length()), {14, 1, 0}, 1e-5f);
}

TEST_F(PathGeometryTest, PathsWithoutADirectionGiveFinitePlaces) {
    const struct {
        std::string name;
        std::vector<Vec3> points;
        Vec3 expected;
    } cases[] = {
        {"no points", {}, {0, 0, 0}},
        {"one point", {{1, 2, 3}}, {1, 2, 3}},
        {"one point twice", {{1, 2, 3}, {1, 2, 3}}, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SplinePath* path = MakePath(engine, c.name, c.points);
        // With no length, a fraction of the way would be 0 / 0, so percent must be 0 for every
        // distance asked, on either side of the range.
        EXPECT_EQ(path->length(), 0.0);
        for (double d : {-1.0, 0.0, 1.0}) {
            const spline::SplineSample s = path->Evaluate(d);
            ExpectNear(s.position, c.expected, 0);
            EXPECT_TRUE(std::isfinite(s.rotation.w) && std::isfinite(s.rotation.x));
            EXPECT_EQ(s.percent, 0.0);
        }
        EXPECT_EQ(path->Project({5, 5, 5}), 0.0);
    }
}

TEST_F(PathGeometryTest, ToStringNamesTheObjectAndTheKind) {
    EXPECT_EQ(MakePath(engine, "splineToMain", {})->ToString(), "splineToMain (SplinePath)");
}
