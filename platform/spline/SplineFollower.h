#pragma once
// Moves its object along a SplinePath in game time, so it stops when the game is paused and runs the same
// way headless.
//
// Each frame while following, the follower advances its distance by speed x frame time in its direction,
// never beyond either end, and puts its object there (position always; the path's rotation too when
// rotation is applied). At an end it stays, still following, until its direction, distance or path changes.
//
// Notifications, in this order within a frame, after the object has been moved:
//   nodePassed         the nodes the frame's motion reached, in the order it met them. A node counts when
//                      the motion arrives on it or goes past it; the node the follower started the frame on
//                      does not count, so a follower resting on a node never reports it again.
//   endReached         the frame the follower arrives at the end moving forward (once per arrival)
//   beginningReached   the frame it arrives at the beginning moving backward (once per arrival)
// End and beginning deliver the distance reached.
//
// A node handler that switches following off stops the follower on the first node of the list rather than
// where the frame's motion overshot it, so the next move in either direction starts exactly on that node.
// A handler that moves the follower or gives it another path ends the frame's notifications.
//
// SetDistance places the follower without notifying and without moving the object: the object goes there
// with the next frame of following, or at once with ApplyToObject.
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Signal.h"
#include "platform/spline/SplinePath.h"

namespace spline {

enum class Direction { Forward = 1, Backward = -1 };

class SplineFollower : public engine::Component {
public:
    engine::Signal<const std::vector<int>&> nodePassed;
    engine::Signal<double> endReached;
    engine::Signal<double> beginningReached;

    // The follower keeps its distance on a new path, within the new path's length.
    void SetSpline(SplinePath* path);
    SplinePath* spline() const { return spline_.get(); }  // nullptr once the path is destroyed

    void SetFollow(bool on) { follow_ = on; }
    bool follow() const { return follow_; }
    void SetDirection(Direction d) { direction_ = d; }
    Direction direction() const { return direction_; }
    // World units per second of game time; below zero counts as zero (the direction says which way).
    void SetSpeed(float unitsPerSecond) { speed_ = unitsPerSecond > 0 ? unitsPerSecond : 0.0f; }
    float speed() const { return speed_; }
    void SetApplyRotation(bool on) { applyRotation_ = on; }
    bool applyRotation() const { return applyRotation_; }

    void SetDistance(double distance);
    double distance() const;  // within the path's length
    double percent() const;

    // Puts the object at the follower's place on its path now, without notifying.
    void ApplyToObject();

    void Update() override;

private:
    bool ReportNodes(const SplinePath& path, double from, double to);

    engine::Ref<SplinePath> spline_;
    bool follow_ = false;
    Direction direction_ = Direction::Forward;
    float speed_ = 1.0f;
    bool applyRotation_ = true;
    double distance_ = 0;
    // Counts placements and path changes made from outside the frame's motion, so that a frame can tell a
    // handler did one.
    uint64_t moves_ = 0;
    std::vector<int> crossed_;
};

}  // namespace spline
