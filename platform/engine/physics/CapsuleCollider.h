#pragma once
// A capsule around `center`: `height` end to end (caps included) along one local axis, `radius` round it.
// The height scales by that axis of the world scale, the radius by the larger of the other two.
#include "platform/engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    Vec3 center;
    float radius = 0.5f;
    float height = 2;
    int direction = 1;  // the local axis it stands along: 0 x, 1 y, 2 z

    // The world-space segment between the centres of the two caps, and the world radius.
    void worldSegment(Vec3* a, Vec3* b, float* r) const;

    bool Raycast(const Ray& ray, float maxDistance, float* distance, Vec3* normal) const override;
    Bounds bounds() const override;
};

}  // namespace engine
