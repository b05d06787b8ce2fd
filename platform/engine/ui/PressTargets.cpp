#include "platform/engine/ui/PressTargets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UIOrder.h"

namespace engine {
namespace {

template <class... T>
bool Finite(T... v) {
    return (std::isfinite(v) && ...);
}

// Pickups are siblings by the dozen, each in memory of its own: the next one's object is asked for while
// this one is worked on (its transform and the flags and links that follow it), so that the waits overlap.
void Prefetch(const Transform* t) {
    const auto at = reinterpret_cast<uintptr_t>(t);
    for (uintptr_t line = 0; line < 192; line += 64) __builtin_prefetch(reinterpret_cast<const void*>(at + line));
}

// An unrotated placement with finite numbers: its matrix is a scale and an offset.
bool Plain(const Transform& t) {
    const Quat r = t.localRotation();
    const Vec3 s = t.localScale(), p = t.localPosition();
    return r.x == 0 && r.y == 0 && r.z == 0 && r.w == 1 && Finite(s.x, s.y, s.z, p.x, p.y, p.z);
}

// Where an element lies, worked out from its parent's as the walk goes down (see UIPlacement). While every
// placement from the canvas down is plain, rows x and y of the local-to-world matrix are kept as
// x' = ax * x + tx and y' = by * y + ty; the matrix itself is made only for what is not plain.
class Place {
public:
    Place(const Mat4& m, Rect r) : rect(r), matrix_(m), known_(true) {
        const float* e = m.m;
        flat_ = e[4] == 0 && e[8] == 0 && e[1] == 0 && e[9] == 0 && Finite(e[0], e[5], e[12], e[13]);
        ax_ = e[0];
        tx_ = e[12];
        by_ = e[5];
        ty_ = e[13];
    }
    Place(const Place& parent, const Transform& t, Rect r) : rect(r), parent_(&parent), transform_(&t) {
        if (!parent.flat_ || !Plain(t)) return;
        const Vec3 s = t.localScale(), p = t.localPosition();
        ax_ = parent.ax_ * s.x;
        by_ = parent.by_ * s.y;
        tx_ = parent.ax_ * p.x + parent.tx_;
        ty_ = parent.by_ * p.y + parent.ty_;
        flat_ = Finite(ax_, by_, tx_, ty_);
    }
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;

    // What ScreenRectOf(rect, localToWorld(), screenHeight) gives.
    Rect ScreenRect(float screenHeight) const {
        const float left = rect.x, right = rect.x + rect.width, bottom = rect.y, top = rect.y + rect.height;
        if (!flat_ || !Finite(left, right, bottom, top)) return ScreenRectOf(rect, localToWorld(), screenHeight);
        const float x0 = ax_ * left + tx_, x1 = ax_ * right + tx_;
        const float y0 = by_ * bottom + ty_, y1 = by_ * top + ty_;
        const float lo = std::min(x0, x1), hi = std::max(x0, x1), down = std::min(y0, y1), up = std::max(y0, y1);
        return {lo, screenHeight - up, hi - lo, up - down};
    }

    const Mat4& localToWorld() const {
        if (!known_) {
            matrix_ = parent_->localToWorld() *
                      Mat4::TRS(transform_->localPosition(), transform_->localRotation(), transform_->localScale());
            known_ = true;
        }
        return matrix_;
    }

    const Rect rect;

private:
    const Place* parent_ = nullptr;
    const Transform* transform_ = nullptr;
    mutable Mat4 matrix_;
    mutable bool known_ = false;
    bool flat_ = false;
    float ax_ = 0, tx_ = 0, by_ = 0, ty_ = 0;
};

// Calls found(graphic, screen rect) for every target below `obj` in drawing order. Below a root canvas no
// object is a root canvas, so a child's rect is its RectTransform's inside its parent's.
template <class Found>
void Visit(GameObject& obj, const Place& at, float screenHeight, Found& found) {
    if (obj.graphicCount() > 0) {
        bool measured = false;
        Rect screen;
        const RectTransform* rect = obj.rectTransform();
        for (auto& c : obj.components()) {
            if (c.get() == rect) continue;  // a RectTransform is no Graphic: the look-up is spared
            auto* g = ComponentAs<Graphic>(c.get());
            if (!g || !g->raycastTarget || !g->isActiveAndEnabled() || !rect) continue;
            if (!measured) screen = at.ScreenRect(screenHeight);
            measured = true;
            found(g, screen);
        }
    }
    const std::vector<Transform*>& children = obj.transform().children();
    for (size_t i = 0; i < children.size(); ++i) {
        Transform* c = children[i];
        if (i + 1 < children.size()) Prefetch(children[i + 1]);
        GameObject& child = c->gameObject();
        if (!child.activeInHierarchy() || child.destroyPending()) continue;
        if (child.graphicCount() == 0 && c->childCount() == 0) continue;  // nothing there to hit
        RectTransform* rt = child.rectTransform();
        const Place placed(at, *c, rt ? rt->rectWithin(at.rect.size()) : Rect{});
        Visit(child, placed, screenHeight, found);
    }
}

template <class Found>
void ForEachTarget(Engine& engine, Found&& found) {
    const float screenHeight = float(engine.application().screenHeight);
    for (Canvas* c : SortedRootCanvases(engine)) {
        c->Refresh();
        GameObject& root = c->gameObject();
        if (!root.activeInHierarchy() || root.destroyPending()) continue;
        const Place placed(root.transform().localToWorldMatrix(), LocalRectOf(root));
        Visit(root, placed, screenHeight, found);
    }
}

}  // namespace

void PressTargets::Build(Engine& engine) {
    targets_.clear();
    ForEachTarget(engine, [this](Graphic* g, const Rect& screen) { targets_.push_back({g, screen}); });
}

Graphic* PressTargets::Topmost(Vec2 p) const {
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it)
        if (it->screen.Contains(p)) return it->graphic;
    return nullptr;
}

Graphic* PressTargets::TopmostNow(Engine& engine, Vec2 p) {
    Graphic* top = nullptr;
    ForEachTarget(engine, [&](Graphic* g, const Rect& screen) {
        if (screen.Contains(p)) top = g;
    });
    return top;
}

}  // namespace engine
