#pragma once
// A box of `size` around `center` in local units; rotation and non-uniform scale apply exactly.
#include "platform/engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vec3 center;
    Vec3 size = Vec3::one();

    bool Raycast(const Ray& ray, float maxDistance, float* distance, Vec3* normal) const override;
    Bounds bounds() const override;
};

}  // namespace engine
