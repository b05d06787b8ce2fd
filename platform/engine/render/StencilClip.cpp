#include "platform/engine/render/StencilClip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float SignedArea(const std::vector<Vec2>& p) {
    float twice = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}

// The part of `r` inside `b`, with the texture coordinates that part had; false when nothing is left.
bool Intersect(const Rect& r, const Rect& uv, const Rect& b, Rect* outRect, Rect* outUv) {
    const float x0 = std::max(r.x, b.x), y0 = std::max(r.y, b.y);
    const float x1 = std::min(r.x + r.width, b.x + b.width), y1 = std::min(r.y + r.height, b.y + b.height);
    if (x1 <= x0 || y1 <= y0) return false;
    *outRect = {x0, y0, x1 - x0, y1 - y0};
    *outUv = {uv.x + (x0 - r.x) / r.width * uv.width, uv.y + (y0 - r.y) / r.height * uv.height,
              (x1 - x0) / r.width * uv.width, (y1 - y0) / r.height * uv.height};
    return true;
}

}  // namespace

void StencilClipper::SetMask(const std::vector<Vec2>& polygon) {
    emptyMask_ = polygon.size() < 3 || std::fabs(SignedArea(polygon)) < 1e-6f;
    mask_ = emptyMask_ ? std::vector<Vec2>{} : polygon;
    if (emptyMask_) return;
    maskTop_ = maskBottom_ = mask_[0].y;
    for (Vec2 p : mask_) {
        maskTop_ = std::min(maskTop_, p.y);
        maskBottom_ = std::max(maskBottom_, p.y);
    }
}

bool StencilClipper::SpanAt(float y, float* left, float* right) const {
    bool found = false;
    for (size_t i = 0; i < mask_.size(); ++i) {
        const Vec2 a = mask_[i], b = mask_[(i + 1) % mask_.size()];
        if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y)) continue;
        float x;
        if (a.y == b.y) {
            // A level edge lies along the line: both its ends count.
            for (float e : {a.x, b.x}) {
                *left = found ? std::min(*left, e) : e;
                *right = found ? std::max(*right, e) : e;
                found = true;
            }
            continue;
        }
        x = a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x);
        *left = found ? std::min(*left, x) : x;
        *right = found ? std::max(*right, x) : x;
        found = true;
    }
    return found;
}

void StencilClipper::Emit(const std::vector<Vec2>& polygon, DrawTriangles& out) const {
    // Repeated points (a piece whose side has shrunk to nothing) would make empty triangles.
    std::vector<Vec2> p;
    for (Vec2 v : polygon)
        if (p.empty() || !(v == p.back())) p.push_back(v);
    while (p.size() > 1 && p.front() == p.back()) p.pop_back();
    if (p.size() < 3 || SignedArea(p) == 0) return;
    const int first = int(out.vertices.size());
    for (Vec2 v : p)
        out.vertices.push_back(
            {v,
             color_,
             {uv_.x + (v.x - rect_.x) / rect_.width * uv_.width, uv_.y + (v.y - rect_.y) / rect_.height * uv_.height}});
    for (int i = 1; i + 1 < int(p.size()); ++i) {
        out.indices.push_back(first);
        out.indices.push_back(first + i);
        out.indices.push_back(first + i + 1);
    }
}

void StencilClipper::CutInside(const Rect& r, DrawTriangles& out) {
    // The rect cut by every edge's line in turn: a convex polygon, drawn as one fan.
    piece_ = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    const float side = SignedArea(mask_) > 0 ? 1.0f : -1.0f;
    for (size_t i = 0; i < mask_.size() && piece_.size() >= 3; ++i) {
        const Vec2 a = mask_[i], b = mask_[(i + 1) % mask_.size()];
        auto inside = [&](Vec2 p) { return side * ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)); };
        scratch_.clear();
        for (size_t k = 0; k < piece_.size(); ++k) {
            const Vec2 p = piece_[k], q = piece_[(k + 1) % piece_.size()];
            const float dp = inside(p), dq = inside(q);
            if (dp >= 0) scratch_.push_back(p);
            if ((dp > 0 && dq < 0) || (dp < 0 && dq > 0)) {
                const float t = dp / (dp - dq);
                scratch_.push_back({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t});
            }
        }
        std::swap(piece_, scratch_);
    }
    Emit(piece_, out);
}

void StencilClipper::CutOutside(const Rect& r, DrawTriangles& out) {
    const float x0 = r.x, x1 = r.x + r.width, y0 = r.y, y1 = r.y + r.height;
    const float top = std::max(maskTop_, y0), bottom = std::min(maskBottom_, y1);
    if (bottom <= top) {  // the hole misses the rect
        Emit({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, out);
        return;
    }
    auto span = [&](float y, float* l, float* rr) {
        if (!SpanAt(y, l, rr)) *l = *rr = x0;
        *l = std::clamp(*l, x0, x1);
        *rr = std::clamp(*rr, x0, x1);
    };
    // Slab borders: the hole's corners, and where its edges cross the rect's sides (so that each side of
    // the hole is one straight edge within every slab, on one side of the rect's edge).
    levels_ = {top, bottom};
    for (size_t i = 0; i < mask_.size(); ++i) {
        const Vec2 a = mask_[i], b = mask_[(i + 1) % mask_.size()];
        levels_.push_back(a.y);
        for (float x : {x0, x1})
            if ((a.x - x) * (b.x - x) < 0) levels_.push_back(a.y + (x - a.x) / (b.x - a.x) * (b.y - a.y));
    }
    std::erase_if(levels_, [&](float y) { return y < top || y > bottom; });
    std::sort(levels_.begin(), levels_.end());
    // Levels a hair apart (a circle's top is two arc ends at almost one height) would make a slab too thin
    // to draw, and the rows of pixels between its two neighbours would be left uncovered: they count as one.
    levels_.erase(std::unique(levels_.begin(), levels_.end(), [](float a, float b) { return b - a < 1e-2f; }),
                  levels_.end());
    if (levels_.back() != bottom) levels_.back() = bottom;

    float l, rr;
    span(top, &l, &rr);
    if (top > y0) Emit({{x0, y0}, {x1, y0}, {x1, top}, {rr, top}, {l, top}, {x0, top}}, out);
    for (size_t k = 0; k + 1 < levels_.size(); ++k) {
        float la, ra, lb, rb;
        span(levels_[k], &la, &ra);
        span(levels_[k + 1], &lb, &rb);
        Emit({{x0, levels_[k]}, {la, levels_[k]}, {lb, levels_[k + 1]}, {x0, levels_[k + 1]}}, out);
        Emit({{ra, levels_[k]}, {x1, levels_[k]}, {x1, levels_[k + 1]}, {rb, levels_[k + 1]}}, out);
    }
    span(bottom, &l, &rr);
    if (bottom < y1) Emit({{x0, bottom}, {l, bottom}, {rr, bottom}, {x1, bottom}, {x1, y1}, {x0, y1}}, out);
}

void StencilClipper::Clip(const Rect& rect, const Rect& uv, Color color, StencilCompare compare, DrawTriangles& out) {
    if (rect.width <= 0 || rect.height <= 0) return;
    if (!Intersect(rect, uv, bounds_, &rect_, &uv_)) return;
    color_ = color;
    if (compare == StencilCompare::Equal) {
        if (!emptyMask_) CutInside(rect_, out);
        return;
    }
    if (compare == StencilCompare::NotEqual && !emptyMask_) {
        CutOutside(rect_, out);
        return;
    }
    Emit({{rect_.x, rect_.y},
          {rect_.x + rect_.width, rect_.y},
          {rect_.x + rect_.width, rect_.y + rect_.height},
          {rect_.x, rect_.y + rect_.height}},
         out);
}

}  // namespace engine
