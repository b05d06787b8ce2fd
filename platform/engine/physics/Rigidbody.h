#pragma once
// A body moved by the physics step (every fixed step, after the components' FixedUpdate): gravity, forces,
// drag, then velocity into position and angular velocity into rotation. There are no collisions: the game
// only throws things through the air.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

enum class ForceMode {
    Force,          // mass * length / s^2, spread over the next step
    Acceleration,   // length / s^2, ignoring mass
    Impulse,        // mass * length / s, at once
    VelocityChange  // length / s, at once, ignoring mass
};

class Rigidbody : public Component {
public:
    Vec3 velocity;         // world units per second
    Vec3 angularVelocity;  // radians per second about a world axis: the direction is the axis
    float mass = 1;
    float drag = 0;  // per second; the velocity shrinks by 1 / (1 + drag * dt) each step
    float angularDrag = 0.05f;
    bool useGravity = true;
    // Kinematic bodies are placed by code only: the step leaves them where they are.
    bool isKinematic = false;

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // Rotational counterpart of AddForce, with the body's inertia taken as its mass.
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    Vec3 position() const { return transform().position(); }
    Quat rotation() const { return transform().rotation(); }
    void MovePosition(Vec3 p) { transform().setPosition(p); }

    // One physics step of dt seconds under the given gravity.
    void Step(float dt, Vec3 gravity);

    void Awake() override;
    void OnDestroy() override;

private:
    Vec3 force_;  // accumulated until the next step, already divided by the mass
    Vec3 torque_;
};

}  // namespace engine
