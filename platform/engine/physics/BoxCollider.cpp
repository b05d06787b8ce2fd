/*
 * Answers ray casts and world bounds for a box. Raycast brings the ray into local space,
 * intersects the three pairs of faces there and takes the normal back to world space; bounds
 * instead takes the corners out to world space.
 */
#include "platform/engine/physics/BoxCollider.h"

#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

// A scale with a zero axis has no inverse, so Raycast refuses it before using the world-to-local
// matrix.
bool Degenerate(Vec3 s) { return std::fabs(s.x * s.y * s.z) < 1e-18f; }

}  // namespace

// Slabs in the box's local space. The local direction keeps the world direction's parameter, so the
// distance found there is the world distance.
bool BoxCollider::Raycast(const Ray& ray, float maxDistance, float* distance, Vec3* normal) const {
    if (Degenerate(transform().lossyScale())) return false;
    Mat4 toLocal = transform().worldToLocalMatrix();
    Vec3 o = toLocal.MultiplyPoint3x4(ray.origin) - center;
    Vec3 d = toLocal.MultiplyVector(ray.direction);
    const float half[3] = {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f};
    const float oo[3] = {o.x, o.y, o.z}, dd[3] = {d.x, d.y, d.z};
    float tmin = -std::numeric_limits<float>::infinity(), tmax = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: the ray is either outside them for good or not limited
        // by them, and dividing by the direction is avoided.
        if (std::fabs(dd[i]) < 1e-12f) {
            if (oo[i] < -half[i] || oo[i] > half[i]) return false;
            continue;
        }
        float inv = 1.0f / dd[i];
        // For size 1 at the origin and a ray from z = -3 along +z, t1 is 2.5 and t2 is 3.5; entry
        // is through the -z face, so the sign stays -1.
        float t1 = (-half[i] - oo[i]) * inv, t2 = (half[i] - oo[i]) * inv;
        float s = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        // The latest entry over the axes is where the ray enters the box, and that axis gives the
        // normal. Once it exceeds the earliest exit, the ray misses.
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
            sign = s;
        }
        tmax = std::fmin(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (axis < 0 || tmin < 0 || tmin > maxDistance) return false;  // misses, or starts inside
    Vec3 nLocal{axis == 0 ? sign : 0, axis == 1 ? sign : 0, axis == 2 ? sign : 0};
    // Normals go to world space by the transpose of the world-to-local matrix.
    Vec3 n{toLocal(0, 0) * nLocal.x + toLocal(1, 0) * nLocal.y + toLocal(2, 0) * nLocal.z,
           toLocal(0, 1) * nLocal.x + toLocal(1, 1) * nLocal.y + toLocal(2, 1) * nLocal.z,
           toLocal(0, 2) * nLocal.x + toLocal(1, 2) * nLocal.y + toLocal(2, 2) * nLocal.z};
    *distance = tmin;
    *normal = Normalize(n);
    return true;
}

Bounds BoxCollider::bounds() const {
    Mat4 m = transform().localToWorldMatrix();
    Vec3 h = size * 0.5f;
    Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    for (int i = 0; i < 8; ++i) {
        // The bits of `i` pick the corner: 5 is +x, -y, +z.
        Vec3 p = m.MultiplyPoint3x4(center + Vec3{i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z});
        lo = {std::fmin(lo.x, p.x), std::fmin(lo.y, p.y), std::fmin(lo.z, p.z)};
        hi = {std::fmax(hi.x, p.x), std::fmax(hi.y, p.y), std::fmax(hi.z, p.z)};
    }
    return Bounds::FromMinMax(lo, hi);
}

}  // namespace engine
