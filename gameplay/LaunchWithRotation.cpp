/*
 * Gives the piece one push at start and leaves the flight to its rigidbody; afterwards Update only
 * watches the height to know when to remove it.
 */
#include "gameplay/LaunchWithRotation.h"

#include "gameplay/DragonEggSpawner.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/Rigidbody.h"

void LaunchWithRotation::Awake() { rb = GetComponent<engine::Rigidbody>(); }

void LaunchWithRotation::Launch() {
    engine::GameObject* wrapper = engine().Find(DragonEggSpawner::_DRAGON_EGG_WRAPPER);
    if (!wrapper) {
        engine::Debug::LogError("There is NO DragonEggWrapper object in Hierarchy");
        return;
    }
    const engine::Vec3 direction = wrapper->transform().position() + offset - transform().position();
    const engine::Quat launchRotation = engine::Quat::LookRotation(direction, engine::Vec3::up());
    if (rb) {
        const float length = engine::Length(direction);
        // Dividing by the length makes the speed launchForce at any distance: a direction of (3,
        // 4, 0) with force 10 gives (6, 8, 0). A length near 0 has no direction to divide out, so
        // the piece gets no speed.
        rb->velocity = length > 1e-5f ? direction / length * launchForce : engine::Vec3::zero();
        rb->angularVelocity = engine::Vec3::up() * rotationSpeed;
    }
    transform().setRotation(launchRotation);
}

void LaunchWithRotation::Update() {
    if (transform().position().y < kLowestY) engine().Destroy(&gameObject());
}
