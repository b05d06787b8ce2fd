#pragma once
// A piece thrown at the egg: launched at the point above "DragonEggWrapper", spinning about the world's up
// axis, and removed once it has fallen out of the world.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Rigidbody;
}

class LaunchWithRotation : public engine::Component {
public:
    float launchForce = 10;   // speed at launch
    float rotationSpeed = 5;  // radians per second
    engine::Ref<engine::Rigidbody> rb;
    // The aim point, relative to the egg wrapper.
    static constexpr engine::Vec3 offset{0, 5, 0};
    // Below this height the piece can no longer be seen.
    static constexpr float kLowestY = -10;

    void Awake() override;
    void Start() override { Launch(); }
    void Update() override;

private:
    void Launch();
};
