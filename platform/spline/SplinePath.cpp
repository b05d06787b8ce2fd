/*
 * Wraps a world-space curve with a sorted list of node indices and answers queries by distance or
 * percent. Local points are converted on the way in and out, so the curve itself never sees the
 * object's transform. Each SetPoints call raises the revision, which a follower compares across
 * its handlers.
 */
#include "platform/spline/SplinePath.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/Transform.h"

namespace spline {

using engine::Vec3;

void SplinePath::SetPoints(std::vector<Vec3> points, Space space) {
    if (space == Space::Local)
        for (Vec3& p : points) p = transform().TransformPoint(p);
    // Read before the points are moved into the curve. Dropping indices keeps the rest in
    // ascending order, which the binary searches below rely on.
    const int count = int(points.size());
    std::erase_if(nodes_, [count](int index) { return index >= count; });
    curve_.SetPoints(std::move(points));
    ++revision_;
}

std::vector<Vec3> SplinePath::GetPoints(Space space) const {
    std::vector<Vec3> out = curve_.points();
    // Uses the object's placement now, so the result differs from the points once given if the
    // object has moved since.
    if (space == Space::Local)
        for (Vec3& p : out) p = transform().InverseTransformPoint(p);
    return out;
}

Vec3 SplinePath::GetPoint(int index, Space space) const {
    // A negative index becomes a huge size_t, so at() throws for it as it does for one past the
    // end.
    const Vec3 p = curve_.points().at(size_t(index));
    return space == Space::Local ? transform().InverseTransformPoint(p) : p;
}

void SplinePath::SetNode(int index, bool isNode) {
    if (index < 0 || index >= pointCount())
        throw std::out_of_range("SplinePath " + name() + " has no point " + std::to_string(index) + " for a node");
    auto at = std::lower_bound(nodes_.begin(), nodes_.end(), index);
    const bool present = at != nodes_.end() && *at == index;
    if (isNode && !present) nodes_.insert(at, index);
    if (!isNode && present) nodes_.erase(at);
}

bool SplinePath::IsNode(int index) const { return std::binary_search(nodes_.begin(), nodes_.end(), index); }

// With nodes at distances 0, 5 and 10, going from 0 to 5 gives the node at 5, and going back from
// 5 to 0 gives the one at 0. Leaving out the start keeps two successive moves from both reporting
// the node between them.
void SplinePath::NodesCrossed(double from, double to, std::vector<int>& out) const {
    out.clear();
    if (to > from) {
        for (int index : nodes_)
            if (const double d = PointDistance(index); from < d && d <= to) out.push_back(index);
    } else if (to < from) {
        for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it)
            if (const double d = PointDistance(*it); to <= d && d < from) out.push_back(*it);
    }
}

double SplinePath::DistanceToPercent(double distance) const {
    const double total = length();
    // A path without length reads as 0, which also avoids dividing by zero.
    return total > 0 ? std::clamp(distance / total, 0.0, 1.0) : 0.0;
}

double SplinePath::PercentToDistance(double percent) const { return std::clamp(percent, 0.0, 1.0) * length(); }

SplineSample SplinePath::Evaluate(double distance) const {
    const CurvePoint at = curve_.At(distance);
    SplineSample s;
    s.position = at.position;
    s.forward = at.tangent;
    s.rotation = engine::Quat::LookRotation(at.tangent, up_);
    // The same limits as the curve applies, so the reported distance matches the position.
    s.distance = distance > 0 ? std::min(distance, length()) : 0.0;
    s.percent = DistanceToPercent(s.distance);
    return s;
}

std::string SplinePath::ToString() const { return name() + " (SplinePath)"; }

}  // namespace spline
