/*
 * Steps an engine's rigid bodies from its fixed-step hook, passing the shared gravity to each
 * active one.
 */
#include "platform/engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/physics/Rigidbody.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Engine& engine) {
    engine.AddFrameHook(FramePhase::FixedStep, [this](float dt) { Step(dt); });
}

PhysicsWorld& PhysicsWorld::Of(Engine& engine) { return engine.extension<PhysicsWorld>(); }

void PhysicsWorld::Add(Rigidbody* body) {
    // Adding a body twice must not list it twice, or it would move two steps in one.
    if (std::find(bodies_.begin(), bodies_.end(), body) == bodies_.end()) bodies_.push_back(body);
}

void PhysicsWorld::Remove(Rigidbody* body) { std::erase(bodies_, body); }

void PhysicsWorld::Step(float dt) {
    // Indexed, with the size read afresh, so a body added during a step cannot invalidate the
    // loop.
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody* b = bodies_[i];
        if (b->isActiveAndEnabled()) b->Step(dt, gravity);
    }
}

}  // namespace engine
