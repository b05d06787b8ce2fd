// The follower: moving its object along a path in game time, stopping at the ends, reporting what it passes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/spline/SplineFollower.h"
#include "tests/platform/spline/PathFixtures.h"

using namespace spline_test;
using engine::Quat;
using spline::Direction;
using spline::SplineFollower;
using spline::SplinePath;

namespace {

// Drives a SplineFollower on a camera object through fixed frames and checks where it stands and
// what it reports. The fixture turns the node, end and beginning signals into strings in one
// shared list, so the order between different signals is checked along with their content. Follow
// attaches a path and starts the motion, the frame helpers advance time, and the tests compare the
// list, the distance and the object's position. Tests with several phases clear the list between
// them when earlier events would blur the result.
constexpr float kFrame = 1.0f / 60.0f;

// Member order matters: follower is created from engine, so engine must come first. The
// connections are declared last and so destroyed first, before the events list their handlers
// write to. The follower pointer is not deleted here.
class FollowerTest : public ::testing::Test {
protected:
    engine::Engine engine;
    SplineFollower* follower = engine.CreateObject("Main Camera")->AddComponent<SplineFollower>();
    std::vector<std::string> events;
    std::vector<engine::Connection> connections;

    void SetUp() override {
        // One signal call makes one string, however many nodes it carries: {3, 2, 1} becomes "node
        // 3 2 1". This lets a test tell one report of three nodes from three reports.
        connections.push_back(follower->nodePassed.Connect([this](const std::vector<int>& nodes) {
            std::string text = "node";
            for (int n : nodes) text += " " + std::to_string(n);
            events.push_back(text);
        }));
        connections.push_back(follower->endReached.Connect([this](double) { events.push_back("end"); }));
        connections.push_back(follower->beginningReached.Connect([this](double) { events.push_back("beginning"); }));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    // Frames until an event arrives; returns how many were stepped, or -1 when none came within `limit`.
    int FramesUntilEvent(int limit) {
        // Counting from the current size lets earlier events stay in the list. The frame that
        // brings an event is finished before returning, so more than one event may have been
        // added.
        const size_t before = events.size();
        for (int i = 1; i <= limit; ++i) {
            engine.Step(kFrame);
            if (events.size() > before) return i;
        }
        return -1;
    }
    void Follow(SplinePath* path, float speed, Direction direction = Direction::Forward) {
        // Following is switched on last, once path, speed and direction are in place. The distance
        // is left alone, so a test chooses the starting place with SetDistance.
        follower->SetSpline(path);
        follower->SetSpeed(speed);
        follower->SetDirection(direction);
        follower->SetFollow(true);
    }
    Vec3 cameraPosition() const { return follower->transform().position(); }
};

}  // namespace

TEST_F(FollowerTest, ReachesTheEndInLengthOverSpeedSecondsThenStaysThere) {
    const struct {
        std::string name;
        std::vector<Vec3> points;
        float speed;
    } cases[] = {
        {"return line", {{7, -2, 3}, {0.36f, -2, 4.5f}}, 5},
        {"camera flight", CurvedShapes()[0].points, 4},
        {"slow zigzag", CurvedShapes()[1].points, 1.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        SplinePath* path = MakePath(engine, c.name, c.points);
        // The same follower serves all cases and was left at the end of the previous path, so it
        // has to be put back to the start.
        follower->SetDistance(0);
        Follow(path, c.speed);
        const int frames = FramesUntilEvent(100000);
        EXPECT_EQ(events, std::vector<std::string>{"end"});
        // Arrival shows only at a frame boundary, hence the tolerance of one frame. The return
        // line is about 6.807 long; at speed 5 that is 1.361 s or 81.7 frames, so the end comes in
        // frame 82, at 1.367 s.
        EXPECT_NEAR(frames * kFrame, path->length() / c.speed, kFrame);
        ExpectNear(cameraPosition(), c.points.back(), 1e-5f);
        // Two more seconds against the end: it must not be reported again, and the distance must
        // equal the length exactly while following stays on.
        Frames(120);
        EXPECT_EQ(events, std::vector<std::string>{"end"});
        EXPECT_TRUE(follower->follow());
        EXPECT_EQ(follower->distance(), path->length());
        ExpectNear(cameraPosition(), c.points.back(), 1e-5f);
    }
}

TEST_F(FollowerTest, BackwardReachesTheBeginningOnce) {
    SplinePath* path = MakePath(engine, "flight", CurvedShapes()[0].points);
    // Set while the follower has no path yet; the value has to survive until Follow attaches one,
    // or the backward run would start from the beginning.
    follower->SetDistance(path->length());
    Follow(path, 3, Direction::Backward);
    const int frames = FramesUntilEvent(100000);
    EXPECT_NEAR(frames * kFrame, path->length() / 3, kFrame);
    Frames(60);
    EXPECT_EQ(events, std::vector<std::string>{"beginning"});
    ExpectNear(cameraPosition(), path->GetPoint(0), 1e-5f);
}

TEST_F(FollowerTest, ReportsEachNodeOnTheWayInBothDirections) {
    SplinePath* row = MakePath(engine, "shop row", StopRow(6), {0, 1, 2, 3, 4, 5});
    Follow(row, 6);
    // Speed 6 gives 0.1 units a frame, so the 15 units of the row take about 150 frames and the
    // rest are spent standing at the end.
    Frames(300);
    // The stop it started on is not reported; the last stop and the end arrive in the same frame.
    EXPECT_EQ(events, (std::vector<std::string>{"node 1", "node 2", "node 3", "node 4", "node 5", "end"}));
    events.clear();
    // Turning round is enough to leave the end, because following was not switched off there. Node
    // 5, where it now starts, is again not reported.
    follower->SetDirection(Direction::Backward);
    Frames(300);
    EXPECT_EQ(events, (std::vector<std::string>{"node 4", "node 3", "node 2", "node 1", "node 0", "beginning"}));
}

TEST_F(FollowerTest, StartingOnANodeDoesNotReportIt) {
    SplinePath* row = MakePath(engine, "shop row", StopRow(6), {0, 1, 2, 3, 4, 5});
    for (Direction direction : {Direction::Forward, Direction::Backward}) {
        const bool forward = direction == Direction::Forward;
        SCOPED_TRACE(forward ? "forward" : "backward");
        events.clear();
        follower->SetDistance(row->PointDistance(2));
        Follow(row, 6, direction);
        // Stops at the first event, so the list holds just the neighbouring stop, 3 units or about
        // 30 frames away. Had the start been reported, "node 2" would stand there instead.
        FramesUntilEvent(300);
        EXPECT_EQ(events, std::vector<std::string>{forward ? "node 3" : "node 1"});
    }
}

TEST_F(FollowerTest, OneFrameOverSeveralNodesReportsThemAllInOrder) {
    SplinePath* row = MakePath(engine, "shop row", StopRow(6), {0, 1, 2, 3, 4, 5});
    // One frame from stop 4 to halfway between stops 0 and 1, then one back to just short of stop 4.
    follower->SetDistance(row->PointDistance(4));
    // Stop 4 is at distance 12, so this speed covers 12 - 1.5 = 10.5 units in one frame and lands
    // at 1.5, crossing the stops at 9, 6 and 3.
    Follow(row, float((row->PointDistance(4) - 1.5) / kFrame), Direction::Backward);
    Frames(1);
    follower->SetDirection(Direction::Forward);
    // 10.49 units from 1.5 end at 11.99, which crosses 3, 6 and 9 but not stop 4 at 12.
    follower->SetSpeed(float((row->PointDistance(4) - 0.01 - 1.5) / kFrame));
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"node 3 2 1", "node 1 2 3"}));
}

TEST_F(FollowerTest, StoppedFromANodeHandlerItRestsOnThatNode) {
    SplinePath* row = MakePath(engine, "shop row", StopRow(6), {0, 1, 2, 3, 4, 5});
    // What a shop step does: go one way until a node comes, then stop.
    auto stop = follower->nodePassed.Connect([this](const std::vector<int>&) { follower->SetFollow(false); });
    // The stops visited are 1, 2, 1, 2, 3, 4, 3, 2, 1, 2, 1 and 0, so legs that go on and legs
    // that turn back are covered both ways.
    const int steps[] = {+1, +1, -1, +1, +1, +1, -1, -1, -1, +1, -1, -1};
    int stopIndex = 0;
    for (int step : steps) {
        stopIndex += step;
        SCOPED_TRACE("to stop " + std::to_string(stopIndex));
        events.clear();
        // At 7.3 a frame covers about 0.122 units, so 3 units take 24.7 frames and frame 25
        // overshoots. The follower has to come back onto the node from there.
        Follow(row, 7.3f, step > 0 ? Direction::Forward : Direction::Backward);
        FramesUntilEvent(300);
        Frames(5);
        EXPECT_EQ(events.front(), "node " + std::to_string(stopIndex));
        // Exact equality, not a tolerance: a leftover overshoot would shift the start of the next
        // leg, and could make the node just reached count again on the way back.
        EXPECT_EQ(follower->distance(), row->PointDistance(stopIndex));
        ExpectNear(cameraPosition(), row->GetPoint(stopIndex), 1e-5f);
    }
}

TEST_F(FollowerTest, StoppedOverSeveralNodesItRestsOnTheFirst) {
    SplinePath* row = MakePath(engine, "shop row", StopRow(6), {0, 1, 2, 3, 4, 5});
    auto stop = follower->nodePassed.Connect([this](const std::vector<int>&) { follower->SetFollow(false); });
    // One frame covers 9 + 1 = 10 units, past the stops at 3, 6 and 9. All three are reported
    // together, yet stopping in the handler leaves the follower at 3.
    Follow(row, float((row->PointDistance(3) + 1) / kFrame));
    Frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"node 1 2 3"});
    EXPECT_EQ(follower->distance(), row->PointDistance(1));
    ExpectNear(cameraPosition(), row->GetPoint(1), 1e-5f);
}

TEST_F(FollowerTest, ANodeHandlerThatMovesTheFollowerEndsTheFrameReport) {
    SplinePath* line = MakePath(engine, "line", {{0, 0, 0}, {0, 0, 1}}, {1});
    auto back = follower->nodePassed.Connect([this](const std::vector<int>&) { follower->SetDistance(0); });
    // 120 units a second is 2 units in a frame, twice the line's length, so node 1 and the end
    // both fall within this one frame.
    Follow(line, 120);
    Frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"node 1"});  // no end: it was sent back before reporting it
    EXPECT_EQ(follower->distance(), 0.0);
}

TEST_F(FollowerTest, SettingTheDistanceReportsNothingAndWaitsForTheNextFrame) {
    SplinePath* row = MakePath(engine, "shop row", StopRow(6), {0, 1, 2, 3, 4, 5});
    // Placed at the end and then run forward, it must not report an end it did not travel to; the
    // empty list at the bottom covers this too.
    follower->SetDistance(row->length());
    Follow(row, 6);
    Frames(3);
    ExpectNear(cameraPosition(), row->GetPoint(5), 1e-5f);
    follower->SetDistance(0);
    EXPECT_EQ(follower->distance(), 0.0);
    ExpectNear(cameraPosition(), row->GetPoint(5), 1e-5f);  // not moved by the placement itself
    // With following off, frames do not carry the pending distance over to the object;
    // ApplyToObject does it at once, without a step.
    follower->SetFollow(false);
    Frames(3);
    ExpectNear(cameraPosition(), row->GetPoint(5), 1e-5f);
    follower->ApplyToObject();
    ExpectNear(cameraPosition(), row->GetPoint(0), 1e-5f);
    follower->SetFollow(true);
    Frames(1);
    EXPECT_NEAR(follower->distance(), 6.0 * kFrame, 1e-6);
    EXPECT_TRUE(events.empty());
}

TEST_F(FollowerTest, AppliesThePathsRotationOnlyWhenAsked) {
    SplinePath* path = MakePath(engine, "flight", CurvedShapes()[0].points);
    const Quat held = Quat::Euler(10, 90.4f, 0);
    follower->transform().setRotation(held);
    follower->SetApplyRotation(false);
    Follow(path, 2);
    Frames(30);
    // The position is taken from the path meanwhile, so switching rotation off must not switch off
    // movement.
    EXPECT_EQ(follower->transform().rotation(), held);
    ExpectNear(cameraPosition(), path->EvaluatePosition(follower->distance()), 1e-6f);
    follower->SetApplyRotation(true);
    Frames(1);
    const Quat expected = path->Evaluate(follower->distance()).rotation;
    const Quat actual = follower->transform().rotation();
    // Turned vectors are compared instead of the quaternions, since q and -q are the same
    // rotation. Forward and up together fix it completely.
    ExpectNear(actual * Vec3::forward(), expected * Vec3::forward(), 1e-6f);
    ExpectNear(actual * Vec3::up(), expected * Vec3::up(), 1e-6f);
}

TEST_F(FollowerTest, MovesOnlyInGameTimeWhileFollowing) {
    SplinePath* line = MakePath(engine, "line", {{0, 0, 0}, {0, 0, 10}});
    Follow(line, 2);
    engine.Step(0.25f);
    engine.Step(0.0f);  // a frame with no game time, as when the game is held
    engine.Step(0.5f);
    // 2 * (0.25 + 0 + 0.5) = 1.5; the step of 1.0 taken after following stops must add nothing.
    EXPECT_NEAR(follower->distance(), 1.5, 1e-6);
    follower->SetFollow(false);
    engine.Step(1.0f);
    EXPECT_NEAR(follower->distance(), 1.5, 1e-6);
    ExpectNear(cameraPosition(), {0, 0, 1.5f}, 1e-6f);
}

TEST_F(FollowerTest, ANewPathKeepsTheDistanceWithinItsLength) {
    SplinePath* longLine = MakePath(engine, "long", {{0, 0, 0}, {0, 0, 10}});
    SplinePath* shortLine = MakePath(engine, "short", {{5, 0, 0}, {5, 0, 2}});
    follower->SetDistance(4);
    // Speed 0 keeps the frame below from moving the follower, so the change from 4 to 2 can come
    // only from the shorter path.
    Follow(longLine, 0);
    follower->SetSpline(shortLine);
    EXPECT_EQ(follower->spline(), shortLine);
    EXPECT_EQ(follower->distance(), shortLine->length());
    Frames(1);
    ExpectNear(cameraPosition(), {5, 0, 2}, 1e-6f);
    EXPECT_TRUE(events.empty());  // placed at the end by the change, not arrived there
}

TEST_F(FollowerTest, ADestroyedPathLeavesTheFollowerStill) {
    SplinePath* line = MakePath(engine, "line", {{0, 0, 0}, {0, 0, 10}});
    Follow(line, 2);
    engine.Destroy(&line->gameObject());
    Frames(1);  // the path goes at the end of this frame
    // Read after the frame in which the path goes, because the follower may still move during it;
    // at speed 2 that would be 0.033 units, far above the tolerance below.
    const Vec3 at = cameraPosition();
    Frames(30);
    EXPECT_EQ(follower->spline(), nullptr);
    ExpectNear(cameraPosition(), at, 1e-4f);
}
