/*
 * Lays elements out from anchors, pivot and size delta inside the parent's rect. Only the
 * Transform's local position is stored; the anchored position is that position minus a reference
 * point derived from the parent's rect. Changing a layout field moves such reference points, so
 * the setters go through keepingLayout, which saves the anchored positions of the subtree and
 * writes them back. Rects are worked out up the parent chain, and screen measurements refresh the
 * outermost canvas first.
 */
#include "platform/engine/ui/RectTransform.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Canvas.h"

namespace engine {
namespace {

// A nested canvas gives null here, so it is laid out by its anchors like an ordinary element.
Canvas* RootCanvasOf(const GameObject& obj) {
    if (auto* c = obj.GetComponent<Canvas>(); c && c->isRootCanvas()) return c;
    return nullptr;
}

// Descendants are included because a new size or pivot changes the rect their own anchors refer
// to.
void CollectSubtree(RectTransform* self, std::vector<std::pair<RectTransform*, Vec2>>& out) {
    out.push_back({self, self->anchoredPosition()});
    std::vector<Transform*> stack(self->transform().children().begin(), self->transform().children().end());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        if (auto* rt = t->gameObject().rectTransform()) out.push_back({rt, rt->anchoredPosition()});
        stack.insert(stack.end(), t->children().begin(), t->children().end());
    }
}

}  // namespace

Rect LocalRectOf(const GameObject& obj) {
    if (auto* rt = obj.rectTransform()) return rt->rect();
    if (Canvas* c = RootCanvasOf(obj)) {
        Vec2 s = c->size();
        return {-s.x * 0.5f, -s.y * 0.5f, s.x, s.y};
    }
    // With neither a RectTransform nor a root canvas the rect is empty, so children's anchors all
    // fall on this object's origin.
    return {};
}

template <class F>
void RectTransform::keepingLayout(F&& change) {
    std::vector<std::pair<RectTransform*, Vec2>> kept;
    CollectSubtree(this, kept);
    change();
    for (auto& [rt, anchored] : kept) rt->setAnchoredPosition(anchored);
}

Rect RectTransform::rect() const {
    // On a root canvas the screen fit decides the rect, and the anchors and size delta are
    // ignored.
    if (Canvas* c = RootCanvasOf(gameObject())) {
        Vec2 s = c->size();
        return {-s.x * 0.5f, -s.y * 0.5f, s.x, s.y};
    }
    Transform* p = transform().parent();
    return rectWithin(p ? LocalRectOf(p->gameObject()).size() : Vec2{});
}

// The pivot picks the point between the two anchors. In a parent spanning x -540 to 540, anchors 0
// and 1 with pivot 0.25 give -270; with both anchors at 1 the pivot has no effect.
Vec2 RectTransform::anchorReference() const {
    Transform* p = transform().parent();
    Rect pr = p ? LocalRectOf(p->gameObject()) : Rect{};
    Vec2 lo{pr.x + anchorMin_.x * pr.width, pr.y + anchorMin_.y * pr.height};
    Vec2 hi{pr.x + anchorMax_.x * pr.width, pr.y + anchorMax_.y * pr.height};
    return {Lerp(lo.x, hi.x, pivot_.x), Lerp(lo.y, hi.y, pivot_.y)};
}

Vec2 RectTransform::anchoredPosition() const {
    Vec3 local = transform().localPosition();
    Vec2 ref = anchorReference();
    return {local.x - ref.x, local.y - ref.y};
}

void RectTransform::setAnchoredPosition(Vec2 v) {
    Vec2 ref = anchorReference();
    Vec3 local = transform().localPosition();
    transform().setLocalPosition({ref.x + v.x, ref.y + v.y, local.z});
}

void RectTransform::setAnchorMin(Vec2 v) {
    keepingLayout([&] { anchorMin_ = v; });
}
void RectTransform::setAnchorMax(Vec2 v) {
    keepingLayout([&] { anchorMax_ = v; });
}
void RectTransform::setPivot(Vec2 v) {
    keepingLayout([&] { pivot_ = v; });
}
void RectTransform::setSizeDelta(Vec2 v) {
    keepingLayout([&] { sizeDelta_ = v; });
}

// One pass over the subtree covers all four fields. The new anchored position has to come last,
// since keepingLayout puts the old one back.
void RectTransform::Set(Vec2 aMin, Vec2 aMax, Vec2 p, Vec2 anchoredPosition, Vec2 delta) {
    keepingLayout([&] {
        anchorMin_ = aMin;
        anchorMax_ = aMax;
        pivot_ = p;
        sizeDelta_ = delta;
    });
    setAnchoredPosition(anchoredPosition);
}

Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    for (Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}

void WorldCornersOf(const Rect& r, const Mat4& m, Vec3 corners[4]) {
    corners[0] = m.MultiplyPoint3x4({r.x, r.y, 0});
    corners[1] = m.MultiplyPoint3x4({r.x, r.y + r.height, 0});
    corners[2] = m.MultiplyPoint3x4({r.x + r.width, r.y + r.height, 0});
    corners[3] = m.MultiplyPoint3x4({r.x + r.width, r.y, 0});
}

Rect ScreenRectOf(const Rect& r, const Mat4& m, float screenHeight) {
    Vec3 w[4];
    WorldCornersOf(r, m, w);
    const float h = screenHeight;
    float x0 = w[0].x, x1 = w[0].x, y0 = w[0].y, y1 = w[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, w[i].x);
        x1 = std::max(x1, w[i].x);
        y0 = std::min(y0, w[i].y);
        y1 = std::max(y1, w[i].y);
    }
    // The largest y becomes the top edge: with a height of 1920, y from 100 to 300 gives a top of
    // 1620 and a height of 200. A rotated rect yields its bounding box.
    return {x0, h - y1, x1 - x0, y1 - y0};
}

void RectTransform::GetWorldCorners(Vec3 corners[4]) const {
    // Refresh may change both the canvas size and its transform, so it has to run before the rect
    // and matrix are read.
    if (Canvas* c = canvas()) c->Refresh();
    WorldCornersOf(rect(), transform().localToWorldMatrix(), corners);
}

Rect RectTransform::GetScreenRect() const {
    if (Canvas* c = canvas()) c->Refresh();
    return ScreenRectOf(rect(), transform().localToWorldMatrix(), float(engine().application().screenHeight));
}

RectTransform& RectTransform::Ensure(GameObject& obj) {
    if (auto* rt = obj.rectTransform()) return *rt;
    return *obj.AddComponent<RectTransform>();
}

}  // namespace engine
