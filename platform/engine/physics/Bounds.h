/*
 * Stores a box as centre and half size and derives its corners on demand; Encapsulate goes through
 * the corners and back.
 */
#pragma once
// An axis-aligned box in world space.
#include <algorithm>

#include "platform/engine/Math.h"

namespace engine {

struct Bounds {
    Vec3 center;
    Vec3 extents;  // half the size

    Bounds() = default;
    Bounds(Vec3 c, Vec3 size) : center(c), extents(size * 0.5f) {}
    Vec3 size() const { return extents * 2.0f; }
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }

    static Bounds FromMinMax(Vec3 lo, Vec3 hi) { return Bounds((lo + hi) * 0.5f, hi - lo); }
    // Grows this box to cover both: 0..2 joined with 4..6 on an axis becomes 0..6, centre 3 and
    // extent 3.
    void Encapsulate(const Bounds& o) {
        Vec3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
        *this = FromMinMax({std::min(lo.x, olo.x), std::min(lo.y, olo.y), std::min(lo.z, olo.z)},
                           {std::max(hi.x, ohi.x), std::max(hi.y, ohi.y), std::max(hi.z, ohi.z)});
    }
};

}  // namespace engine
