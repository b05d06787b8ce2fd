#pragma once
// A piece of food thrown to the dragon. It leaves at `launchAngle` and flies a parabola that lands on
// "DragonEggWrapper" after the flight time its launch speed gives, one frame's worth at a time; there the
// dragon eats it and the piece goes.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Rigidbody;
}

class Food : public engine::Component {
public:
    float launchAngle = 45;  // degrees above the horizontal
    float launchSpeed = 10;
    engine::Ref<engine::Rigidbody> _rb;

    // A launch speed of 0 or a straight-up angle would keep the piece in the air for ever.
    static constexpr float kMaxFlightSeconds = 3;

    void Awake() override;
    void Start() override { Launch(); }
    void Update() override;

    // Seconds from launch to landing, and seconds flown so far; 0 and 0 before the launch.
    float flightTime() const { return _flightTime; }
    float elapsed() const { return _elapsed; }

private:
    void Launch();
    engine::Vec3 PositionAt(float t) const;
    engine::Vec3 VelocityAt(float t) const;

    bool _flying = false;
    engine::Vec3 _start;
    engine::Vec3 _chord;  // from the start to the landing point
    float _verticalSpeed = 0;
    float _fall = 0;  // downward acceleration that brings the arc back onto the chord at landing
    float _flightTime = 0;
    float _elapsed = 0;
};
