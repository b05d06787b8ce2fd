#include "platform/engine/render/StencilClip.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

DrawVertex Between(const DrawVertex& a, const DrawVertex& b, float t) {
    return {{Lerp(a.position.x, b.position.x, t), Lerp(a.position.y, b.position.y, t)},
            Lerp(a.color, b.color, t),
            {Lerp(a.uv.x, b.uv.x, t), Lerp(a.uv.y, b.uv.y, t)}};
}

float SignedArea(const std::vector<Vec2>& p) {
    float twice = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}

}  // namespace

std::vector<StencilClipper::Plane> StencilClipper::PlanesOf(const std::vector<Vec2>& polygon) {
    std::vector<Plane> planes;
    const float area = SignedArea(polygon);
    const float side = area > 0 ? 1.0f : -1.0f;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const Vec2 d = b - a;
        const float length = std::hypot(d.x, d.y);
        if (length < 1e-6f) continue;  // repeated points would give an edge with no direction
        const Vec2 n{side * d.y / length, -side * d.x / length};
        planes.push_back({n, n.x * a.x + n.y * a.y});
    }
    return planes;
}

void StencilClipper::SetMask(const std::vector<Vec2>& polygon) {
    emptyMask_ = polygon.size() < 3 || std::fabs(SignedArea(polygon)) < 1e-6f;
    mask_ = emptyMask_ ? std::vector<Plane>{} : PlanesOf(polygon);
}

void StencilClipper::SetBounds(const Rect& r) {
    bounds_ = PlanesOf({{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}});
}

// One step of polygon clipping against a line: the part of `in` on one side, in order.
void StencilClipper::Cut(const Polygon& in, const Plane& plane, bool keepOutside, Polygon& out) {
    out.clear();
    const float sign = keepOutside ? -1.0f : 1.0f;
    for (size_t i = 0; i < in.size(); ++i) {
        const DrawVertex& a = in[i];
        const DrawVertex& b = in[(i + 1) % in.size()];
        const float da = sign * plane.Outside(a.position), db = sign * plane.Outside(b.position);
        if (da <= 0) out.push_back(a);
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) out.push_back(Between(a, b, da / (da - db)));
    }
}

bool StencilClipper::CutToBounds(Polygon& poly) {
    for (const Plane& p : bounds_) {
        Cut(poly, p, false, scratch_);
        std::swap(poly, scratch_);
        if (poly.size() < 3) return false;
    }
    return true;
}

void StencilClipper::Emit(const Polygon& poly, DrawTriangles& out) {
    if (poly.size() < 3) return;
    const int first = int(out.vertices.size());
    out.vertices.insert(out.vertices.end(), poly.begin(), poly.end());
    for (int i = 1; i + 1 < int(poly.size()); ++i) {
        out.indices.push_back(first);
        out.indices.push_back(first + i);
        out.indices.push_back(first + i + 1);
    }
}

void StencilClipper::Clip(const DrawVertex (&triangle)[3], StencilCompare compare, DrawTriangles& out) {
    work_.assign(std::begin(triangle), std::end(triangle));
    if (!CutToBounds(work_)) return;
    if (compare == StencilCompare::Equal) {
        if (emptyMask_) return;
        for (const Plane& p : mask_) {
            Cut(work_, p, false, scratch_);
            std::swap(work_, scratch_);
            if (work_.size() < 3) return;
        }
        Emit(work_, out);
        return;
    }
    if (compare != StencilCompare::NotEqual || emptyMask_) {
        Emit(work_, out);
        return;
    }
    rest_ = work_;
    for (const Plane& p : mask_) {
        Cut(rest_, p, true, piece_);
        Emit(piece_, out);
        Cut(rest_, p, false, scratch_);
        std::swap(rest_, scratch_);
        if (rest_.size() < 3) return;
    }
    // What is left lies inside every edge: inside the mask, where a cut-out is not drawn.
}

}  // namespace engine
