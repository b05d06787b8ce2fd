#pragma once
// Base of the shapes that ray casts hit. A collider's shape is given in its object's local space and
// follows the object's transform, scale included. Rays that start inside a collider do not hit it.
#include "platform/engine/Component.h"
#include "platform/engine/physics/Bounds.h"
#include "platform/engine/scene3d/Ray.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
public:
    // Kept for scene set-up; ray casts hit trigger colliders too.
    bool isTrigger = false;

    // The first entry of the ray into the shape within maxDistance: its distance along the ray and the
    // outward surface normal there.
    virtual bool Raycast(const Ray& ray, float maxDistance, float* distance, Vec3* normal) const = 0;
    // The world-space box around the shape.
    virtual Bounds bounds() const = 0;

    // The rigid body on this object or its nearest ancestor that has one.
    Rigidbody* attachedRigidbody() const;

    void Awake() override;
    void OnDestroy() override;

protected:
    // The largest absolute component of the object's world scale: spheres and capsule radii scale by it.
    float maxAbsScale() const;
};

}  // namespace engine
