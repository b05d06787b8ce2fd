/*
 * Integrates a body's motion one fixed step at a time. Pushes given between steps either change
 * the velocities at once or gather in force_ and torque_ as accelerations, which the next Step
 * applies and clears. A body belongs to its engine's PhysicsWorld from Awake to OnDestroy.
 */
#include "platform/engine/physics/Rigidbody.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::Awake() { PhysicsWorld::Of(engine()).Add(this); }
// The world's list holds bare pointers, so the body has to leave it before it goes.
void Rigidbody::OnDestroy() { PhysicsWorld::Of(engine()).Remove(this); }

void Rigidbody::AddForce(Vec3 f, ForceMode mode) {
    // A mass of zero or less gives 0, so Force and Impulse leave such a body alone while the
    // mass-free modes still move it.
    float invMass = mass > 0 ? 1.0f / mass : 0.0f;
    switch (mode) {
        case ForceMode::Force:
            force_ += f * invMass;
            break;
        case ForceMode::Acceleration:
            force_ += f;
            break;
        case ForceMode::Impulse:
            velocity += f * invMass;
            break;
        case ForceMode::VelocityChange:
            velocity += f;
            break;
    }
}

void Rigidbody::AddTorque(Vec3 t, ForceMode mode) {
    float invMass = mass > 0 ? 1.0f / mass : 0.0f;
    switch (mode) {
        case ForceMode::Force:
            torque_ += t * invMass;
            break;
        case ForceMode::Acceleration:
            torque_ += t;
            break;
        case ForceMode::Impulse:
            angularVelocity += t * invMass;
            break;
        case ForceMode::VelocityChange:
            angularVelocity += t;
            break;
    }
}

// Semi-implicit Euler: the new velocity moves the body, which keeps long throws stable at 50 steps a second.
void Rigidbody::Step(float dt, Vec3 gravity) {
    if (isKinematic) {
        // Pushes gathered while kinematic are dropped, or they would all act at once when the flag
        // is cleared.
        force_ = torque_ = {};
        return;
    }
    if (useGravity) velocity += gravity * dt;
    velocity += force_ * dt;
    angularVelocity += torque_ * dt;
    force_ = torque_ = {};
    // The factor stays above 0 however strong the drag, so drag can't reverse the motion: drag 100
    // at dt 0.02 gives 1/3.
    if (drag > 0) velocity *= 1.0f / (1.0f + drag * dt);
    if (angularDrag > 0) angularVelocity *= 1.0f / (1.0f + angularDrag * dt);

    Transform& t = transform();
    t.setPosition(t.position() + velocity * dt);
    float rate = Length(angularVelocity);
    if (rate > 1e-9f) {
        // Multiplied from the left because the axis is in world space.
        Quat q = Quat::AngleAxis(rate * dt * kRad2Deg, angularVelocity / rate) * t.rotation();
        float l = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
        t.setRotation({q.x / l, q.y / l, q.z / l, q.w / l});
    }
}

}  // namespace engine
