#pragma once
// Ray casts against the scene's colliders.
#include <limits>

#include "platform/engine/Math.h"
#include "platform/engine/scene3d/Ray.h"

namespace engine {

class Collider;
class Engine;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    // The collider's rigid body (on its object or an ancestor), if any.
    Rigidbody* rigidbody = nullptr;
    // The rigid body's transform when there is one, otherwise the collider's.
    Transform* transform = nullptr;

    GameObject* gameObject() const;  // the collider's object
};

struct Physics {
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit among the active, enabled colliders within maxDistance; on a tie, the collider that
    // woke first. Colliders already marked for destruction are passed over, as GetComponent passes them.
    static bool Raycast(Engine& engine, const Ray& ray, RaycastHit* hit, float maxDistance = kInfinity);
    // The same in Engine::Current().
    static bool Raycast(const Ray& ray, RaycastHit* hit, float maxDistance = kInfinity);
};

}  // namespace engine
