/*
 * Meets rays with the collider's sphere in world space and gives the box that encloses it.
 */
#include "platform/engine/physics/SphereCollider.h"

#include <cmath>

namespace engine {

bool SphereCollider::RaySphere(const Ray& ray, Vec3 c, float r, float* t) {
    Vec3 oc = ray.origin - c;
    float b = Dot(oc, ray.direction);
    float k = Dot(oc, oc) - r * r;
    if (k <= 0) return false;  // inside
    // With a unit direction the hits lie at -b ± sqrt(h). From 5 units before the centre with r =
    // 1: b = -5, k = 24, h = 1, so entry is at 4.
    float h = b * b - k;
    if (h < 0) return false;
    float t0 = -b - std::sqrt(h);
    if (t0 < 0) return false;  // behind the origin
    *t = t0;
    return true;
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, float* distance, Vec3* normal) const {
    Vec3 c = worldCenter();
    float r = worldRadius(), t;
    if (r <= 0 || !RaySphere(ray, c, r, &t) || t > maxDistance) return false;
    *distance = t;
    *normal = Normalize(ray.GetPoint(t) - c);
    return true;
}

Bounds SphereCollider::bounds() const {
    float r = worldRadius();
    return Bounds(worldCenter(), Vec3{r, r, r} * 2.0f);
}

}  // namespace engine
