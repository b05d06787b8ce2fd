#pragma once
// A sphere around `center` (local units); its radius scales by the largest axis of the world scale.
#include "platform/engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    Vec3 center;
    float radius = 0.5f;

    Vec3 worldCenter() const { return transform().TransformPoint(center); }
    float worldRadius() const { return radius * maxAbsScale(); }

    bool Raycast(const Ray& ray, float maxDistance, float* distance, Vec3* normal) const override;
    Bounds bounds() const override;

    // The entry distance of a ray (unit direction) into a sphere; false when it misses or starts inside.
    static bool RaySphere(const Ray& ray, Vec3 c, float r, float* t);
};

}  // namespace engine
