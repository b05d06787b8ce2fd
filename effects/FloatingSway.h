#pragma once
// Moves its object back and forth along one axis between where it stands at start and a point
// TravelDistance away: along x when X is set, else along y when Y is set, else along z. While the player
// asks for reduced motion it stays at its starting point.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace engine {
class Transform;
}

class FloatingSway : public engine::Component {
public:
    // Every leg is asked to take this long at Speed 1; the rate halves it again, so a leg lasts 6 s.
    static constexpr float kLegTime = 3.0f;

    // False: each leg ends without moving (after one frame, so the back-and-forth never spins in place).
    bool Enabled = true;
    float Speed = 1.0f;
    float TravelDistance = 0.05f;  // world units
    bool X = false, Y = false, Z = false;
    engine::Vec3 pointA, pointB;  // computed at start

    void Start() override;

    // One leg: from startPos to endPos at Speed / time * 0.5 of the way a second.
    engine::Routine MoveObject(engine::Transform& thisTransform, engine::Vec3 startPos, engine::Vec3 endPos,
                               float time);

private:
    engine::Routine Sway();
};
