#include "platform/engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/physics/SphereCollider.h"

namespace engine {
namespace {

Vec3 ClosestOnSegment(Vec3 p, Vec3 a, Vec3 b) {
    Vec3 ab = b - a;
    float len2 = Dot(ab, ab);
    float t = len2 > 0 ? Clamp01(Dot(p - a, ab) / len2) : 0.0f;
    return a + ab * t;
}

// Entry into the side of the capsule: the infinite cylinder round a-b, kept between the two ends.
bool RayCylinderSide(const Ray& ray, Vec3 a, Vec3 b, float r, float* t) {
    Vec3 ba = b - a, oa = ray.origin - a;
    float baba = Dot(ba, ba), bard = Dot(ba, ray.direction), baoa = Dot(ba, oa);
    float qa = baba - bard * bard;
    if (baba < 1e-12f || qa < 1e-9f * baba) return false;  // no side, or running along the axis
    float qb = baba * Dot(oa, ray.direction) - baoa * bard;
    float qc = baba * Dot(oa, oa) - baoa * baoa - r * r * baba;
    float h = qb * qb - qa * qc;
    if (h < 0) return false;
    float t0 = (-qb - std::sqrt(h)) / qa;
    float y = baoa + t0 * bard;
    if (t0 < 0 || y < 0 || y > baba) return false;
    *t = t0;
    return true;
}

}  // namespace

void CapsuleCollider::worldSegment(Vec3* a, Vec3* b, float* r) const {
    int axis = std::clamp(direction, 0, 2);
    Vec3 s = transform().lossyScale();
    float sc[3] = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    float radial = std::max(sc[(axis + 1) % 3], sc[(axis + 2) % 3]);
    *r = radius * radial;
    float halfSegment = std::max(0.0f, height * sc[axis] * 0.5f - *r);
    Vec3 localAxis{axis == 0 ? 1.0f : 0, axis == 1 ? 1.0f : 0, axis == 2 ? 1.0f : 0};
    Vec3 worldAxis = Normalize(transform().rotation() * localAxis);
    Vec3 c = transform().TransformPoint(center);
    *a = c - worldAxis * halfSegment;
    *b = c + worldAxis * halfSegment;
}

// The capsule is the union of its two end spheres and the side; from outside all three, the first entry
// into the union is the nearest of the three entries.
bool CapsuleCollider::Raycast(const Ray& ray, float maxDistance, float* distance, Vec3* normal) const {
    Vec3 a, b;
    float r;
    worldSegment(&a, &b, &r);
    if (r <= 0 || Distance(ray.origin, ClosestOnSegment(ray.origin, a, b)) <= r) return false;
    float best = std::numeric_limits<float>::infinity(), t;
    if (SphereCollider::RaySphere(ray, a, r, &t)) best = std::min(best, t);
    if (SphereCollider::RaySphere(ray, b, r, &t)) best = std::min(best, t);
    if (RayCylinderSide(ray, a, b, r, &t)) best = std::min(best, t);
    if (!std::isfinite(best) || best > maxDistance) return false;
    Vec3 p = ray.GetPoint(best);
    *distance = best;
    *normal = Normalize(p - ClosestOnSegment(p, a, b));
    return true;
}

Bounds CapsuleCollider::bounds() const {
    Vec3 a, b;
    float r;
    worldSegment(&a, &b, &r);
    Vec3 lo{std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::min(a.z, b.z) - r};
    Vec3 hi{std::max(a.x, b.x) + r, std::max(a.y, b.y) + r, std::max(a.z, b.z) + r};
    return Bounds::FromMinMax(lo, hi);
}

}  // namespace engine
