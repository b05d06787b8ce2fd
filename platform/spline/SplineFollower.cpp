/*
 * Turns frame time into a distance along the path, moves the object there, and then runs the
 * handlers. The stored distance is the state that everything else is derived from. Handlers may
 * change the follower in mid-frame, so ReportNodes tells Update whether its remaining signals
 * still apply.
 */
#include "platform/spline/SplineFollower.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"

namespace spline {

void SplineFollower::SetSpline(SplinePath* path) {
    spline_ = path;
    ++moves_;
}

void SplineFollower::SetDistance(double distance) {
    distance_ = distance > 0 ? distance : 0.0;  // a NaN reads as the start
    ++moves_;
}

double SplineFollower::distance() const {
    const SplinePath* path = spline();
    // The stored distance may lie beyond the path: 50 on a path of length 30 reads as 30, and a
    // following frame then writes the limited value back.
    return path ? std::min(distance_, path->length()) : distance_;
}

double SplineFollower::percent() const {
    const SplinePath* path = spline();
    return path ? path->DistanceToPercent(distance_) : 0.0;
}

void SplineFollower::ApplyToObject() {
    const SplinePath* path = spline();
    if (!path) return;
    const SplineSample at = path->Evaluate(distance_);
    transform().setPosition(at.position);
    if (applyRotation_) transform().setRotation(at.rotation);
}

void SplineFollower::Update() {
    if (!follow_) return;
    const SplinePath* path = spline();
    if (!path) return;
    const double length = path->length();
    const double from = std::min(distance_, length);
    const int sign = int(direction_);
    // From 9.5 on a path of length 10, speed 4 and a frame of 0.25 s would give 10.5, which is cut
    // to 10.
    const double to = std::clamp(from + sign * double(speed_) * engine().time().deltaTime, 0.0, length);
    // Arrivals only: a follower that starts the frame at the end it is heading for has nothing to report.
    const bool toEnd = sign > 0 && from < length && to >= length;
    const bool toBeginning = sign < 0 && from > 0 && to <= 0;
    distance_ = to;
    ApplyToObject();
    if (!ReportNodes(*path, from, to)) return;
    // The distance is tested again because a node handler that stopped the follower may have
    // pulled it back to a node short of the end.
    if (toEnd && distance_ >= length)
        endReached.Emit(distance_);
    else if (toBeginning && distance_ <= 0)
        beginningReached.Emit(distance_);
}

bool SplineFollower::ReportNodes(const SplinePath& path, double from, double to) {
    path.NodesCrossed(from, to, crossed_);
    if (crossed_.empty()) return true;
    // Taken before the handlers run, for comparison afterwards.
    const uint64_t moves = moves_, revision = path.revision();
    const int first = crossed_.front();
    nodePassed.Emit(crossed_);
    if (moves_ != moves || path.revision() != revision || spline() != &path) return false;
    if (!follow_) {
        distance_ = path.PointDistance(first);
        ApplyToObject();
    }
    return true;
}

}  // namespace spline
