#pragma once
// The rigid bodies of one engine and the step that moves them, run from the engine's fixed-step hook.
// Made on first use through Engine::extension.
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class Engine;
class Rigidbody;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);
    static PhysicsWorld& Of(Engine& engine);

    Vec3 gravity{0, -9.81f, 0};

    void Add(Rigidbody* body);
    void Remove(Rigidbody* body);
    void Step(float dt);
    const std::vector<Rigidbody*>& bodies() const { return bodies_; }

private:
    std::vector<Rigidbody*> bodies_;
};

}  // namespace engine
