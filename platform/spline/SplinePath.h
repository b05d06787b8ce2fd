#pragma once
// A path in the scene: a smooth curve through points (see Curve.h), some of which are marked as nodes.
// Followers (SplineFollower.h) move objects along it and report the nodes they pass.
//
// The points are kept in world space. Points given relative to the path's object are placed with the
// object's placement at the moment they are set; moving the object afterwards does not move the path.
//
// A place on the path is addressed by its distance from the first point (world units, along the curve) or
// by its percent, the fraction of the whole length from 0 to 1. Its rotation looks along the direction of
// increasing distance, with the path's up vector as the up hint.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/spline/Curve.h"

namespace spline {

enum class Space { World, Local };

struct SplineSample {
    engine::Vec3 position;
    engine::Vec3 forward;  // unit; zero on a path with no direction (fewer than two distinct points)
    engine::Quat rotation;
    double distance = 0;
    double percent = 0;
};

class SplinePath : public engine::Component {
public:
    // Replaces every point. Nodes on points that no longer exist are dropped; the others stay.
    void SetPoints(std::vector<engine::Vec3> points, Space space = Space::World);
    std::vector<engine::Vec3> GetPoints(Space space = Space::World) const;
    engine::Vec3 GetPoint(int index, Space space = Space::World) const;
    int pointCount() const { return curve_.pointCount(); }

    // Marks or unmarks point `index` as a node. Throws std::out_of_range for a point the path lacks: that
    // is a set-up mistake that should not pass quietly.
    void SetNode(int index, bool isNode = true);
    bool IsNode(int index) const;
    const std::vector<int>& nodeIndices() const { return nodes_; }  // ascending
    // The nodes strictly after `from` and up to and including `to`, in the order a follower moving from
    // `from` to `to` meets them (descending indices when `to` < `from`).
    void NodesCrossed(double from, double to, std::vector<int>& out) const;

    void SetUpVector(engine::Vec3 up) { up_ = up; }
    engine::Vec3 upVector() const { return up_; }

    double length() const { return curve_.length(); }
    double PointDistance(int index) const { return curve_.PointDistance(index); }
    double DistanceToPercent(double distance) const;
    double PercentToDistance(double percent) const;

    SplineSample Evaluate(double distance) const;
    SplineSample EvaluatePercent(double percent) const { return Evaluate(PercentToDistance(percent)); }
    engine::Vec3 EvaluatePosition(double distance) const { return curve_.At(distance).position; }
    // Distance of the place on the path nearest to a world point.
    double Project(engine::Vec3 worldPoint) const { return curve_.Project(worldPoint); }

    // Counts changes to the points, so that users can tell that distances they hold may have moved.
    uint64_t revision() const { return revision_; }
    // "name (SplinePath)", for log lines.
    std::string ToString() const;

private:
    Curve curve_;
    std::vector<int> nodes_;
    engine::Vec3 up_ = engine::Vec3::up();
    uint64_t revision_ = 0;
};

}  // namespace spline
