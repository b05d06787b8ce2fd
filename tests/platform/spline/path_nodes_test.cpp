// Nodes on a path: which points carry one, and which of them a stretch of travel reaches.
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/platform/spline/PathFixtures.h"

using namespace spline_test;
using spline::SplinePath;

namespace {

// Starts each test from a straight row of six points, 3 units apart, with nodes on points 1, 3 and
// 4. The tests change the marks or the points and read the node list back, or ask which nodes a
// stretch of travel reaches.
class PathNodesTest : public ::testing::Test {
protected:
    engine::Engine engine;
    SplinePath* path = MakePath(engine, "row", StopRow(6), {1, 3, 4});
};

}  // namespace

TEST_F(PathNodesTest, MarkedPointsAreNodesInAscendingOrder) {
    path->SetNode(0);
    path->SetNode(3);  // twice is once
    path->SetNode(4, false);
    EXPECT_EQ(path->nodeIndices(), (std::vector<int>{0, 1, 3}));
    EXPECT_TRUE(path->IsNode(0));
    EXPECT_FALSE(path->IsNode(4));
}

TEST_F(PathNodesTest, ANodeNeedsAPoint) {
    // Valid indices are 0 to 5. The failed calls must leave the existing nodes as they were.
    EXPECT_THROW(path->SetNode(6), std::out_of_range);
    EXPECT_THROW(path->SetNode(-1), std::out_of_range);
    EXPECT_EQ(path->nodeIndices(), (std::vector<int>{1, 3, 4}));
}

TEST_F(PathNodesTest, FewerPointsDropTheNodesOfPointsThatAreGone) {
    path->SetPoints(StopRow(4));
    EXPECT_EQ(path->nodeIndices(), (std::vector<int>{1, 3}));
    // Growing back to six points does not revive node 4; its mark went with the point.
    path->SetPoints(StopRow(6));
    EXPECT_EQ(path->nodeIndices(), (std::vector<int>{1, 3}));
}

TEST_F(PathNodesTest, TravelReachesTheNodesAfterItsStartUpToItsEnd) {
    const double d1 = path->PointDistance(1), d3 = path->PointDistance(3), d4 = path->PointDistance(4);
    const struct {
        std::string name;
        double from, to;
        std::vector<int> expected;
    } cases[] = {
        {"forward over all", 0, path->length(), {1, 3, 4}},    {"forward from a node leaves it out", d1, d4, {3, 4}},
        {"forward onto a node counts it", d1 + 0.5, d3, {3}},  {"forward short of a node", d1 + 0.5, d3 - 1e-9, {}},
        {"backward over all", path->length(), 0, {4, 3, 1}},   {"backward from a node leaves it out", d4, d1, {3, 1}},
        {"backward onto a node counts it", d4 - 0.5, d3, {3}}, {"standing still", d3, d3, {}},
    };
    std::vector<int> crossed;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The start is left out and the end counted: from 3 to 12 gives nodes 3 and 4, at 9 and
        // 12. The vector is reused, so old contents must be replaced; standing still has to empty
        // it.
        path->NodesCrossed(c.from, c.to, crossed);
        EXPECT_EQ(crossed, c.expected);
    }
}
