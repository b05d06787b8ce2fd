/*
 * Flies the piece along an arc worked out once at launch. Launch fixes the start, the chord to the
 * target, the flight time and the fall rate; Update then only advances the clock and evaluates the
 * arc at that moment, so frame length does not bend the path. At the end of the flight time the
 * object destroys itself.
 */
#include "gameplay/Food.h"

#include <cmath>

#include "gameplay/DragonEggSpawner.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/Rigidbody.h"

using engine::Vec3;

void Food::Awake() { _rb = GetComponent<engine::Rigidbody>(); }

void Food::Launch() {
    engine::GameObject* wrapper = engine().Find(DragonEggSpawner::_DRAGON_EGG_WRAPPER);
    engine::Debug::Log(wrapper ? "target " + wrapper->name() + " (GameObject)" : "target ");
    if (!wrapper) return;

    _start = transform().position();
    _chord = wrapper->transform().position() - _start;
    const float distance = engine::Length(_chord);
    const float theta = launchAngle * 0.017453292f;
    float t = distance / (launchSpeed * std::cos(theta));
    // A launch speed of 0 gives infinity, or NaN when the distance is 0 too, and an angle past 90
    // degrees gives a negative time; all of these fall back to the longest flight.
    if (!std::isfinite(t) || t < 0 || t > kMaxFlightSeconds) t = kMaxFlightSeconds;
    _flightTime = t;
    _verticalSpeed = launchSpeed * std::sin(theta);
    // Solves height = 0 at landing for the fall rate. With distance 10, speed 10 and 45 degrees,
    // the time is about 1.41 s, the vertical speed 7.07 and the fall 10.
    _fall = t > 0 ? 2 * _verticalSpeed / t : 0;
    _elapsed = 0;
    _flying = true;
    if (_rb) {
        // The arc is flown here, not by the physics step.
        _rb->isKinematic = true;
        _rb->velocity = VelocityAt(0);
    }
    // Thrown from the target itself, the piece lands within this call instead of waiting for the
    // next frame.
    if (t == 0) Update();
}

Vec3 Food::PositionAt(float t) const {
    const float along = _flightTime > 0 ? t / _flightTime : 1;
    return _start + _chord * along + Vec3::up() * (_verticalSpeed * t - 0.5f * _fall * t * t);
}

Vec3 Food::VelocityAt(float t) const {
    const Vec3 across = _flightTime > 0 ? _chord / _flightTime : Vec3::zero();
    return across + Vec3::up() * (_verticalSpeed - _fall * t);
}

void Food::Update() {
    if (!_flying) return;
    // Held at the flight time, so a long frame cannot carry the piece past the landing point.
    _elapsed = std::fmin(_elapsed + engine::Time::deltaTime(), _flightTime);
    transform().setPosition(PositionAt(_elapsed));
    if (_rb) _rb->velocity = VelocityAt(_elapsed);
    if (_elapsed >= _flightTime) {
        _flying = false;
        engine().Destroy(&gameObject());
    }
}
