#pragma once
// Paths shared by the path and follower tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/spline/SplinePath.h"

namespace spline_test {

using engine::Vec3;

struct NamedPoints {
    std::string name;
    std::vector<Vec3> points;
};

// Shapes that stress different parts of the curve: uneven spacing, a tight U-turn, a climb, a straight row.
inline std::vector<NamedPoints> CurvedShapes() {
    return {
        {"camera flight",
         {{0.36f, -2, 4.5f},
          {1.5f, -1.6f, 6},
          {3, -1.2f, 8.5f},
          {4.5f, -1.5f, 10},
          {6, -1.8f, 11.5f},
          {7, -2, 12},
          {7.2f, -2, 12.4f}}},
        {"uneven zigzag", {{0, 0, 0}, {1, 0, 0}, {1.2f, 3, 0}, {5, 3, 1}, {5.1f, 0, 2}, {9, 0.5f, 2}}},
        {"tight U-turn", {{0, 0, 0}, {10, 0, 0}, {10, 0.5f, 0}, {0, 0.5f, 0}}},
        {"climbing helix", {{1, 0, 0}, {0, 1, 1}, {-1, 2, 0}, {0, 3, -1}, {1, 4, 0}, {0, 5, 1}}},
    };
}

// A row of stops 3 units apart, as a shop row is laid out.
inline std::vector<Vec3> StopRow(int count) {
    std::vector<Vec3> out;
    for (int i = 0; i < count; ++i) out.push_back({7, -2, 12.0f - 3.0f * float(i)});
    return out;
}

inline spline::SplinePath* MakePath(engine::Engine& engine, const std::string& name, std::vector<Vec3> points,
                                    std::vector<int> nodes = {}) {
    auto* path = engine.CreateObject(name)->AddComponent<spline::SplinePath>();
    path->SetPoints(std::move(points));
    for (int n : nodes) path->SetNode(n);
    return path;
}

inline void ExpectNear(Vec3 actual, Vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace spline_test
