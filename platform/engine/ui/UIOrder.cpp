/*
 * Walks the UI in drawing order, either plainly or with each object's placement. Both walks take
 * the sorted root canvases, refresh each one before reading its tree, and then recurse parent
 * first. The placed walk passes rects down eagerly but leaves matrices to be worked out on
 * request.
 */
#include "platform/engine/ui/UIOrder.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {
namespace {

void Visit(Canvas& canvas, GameObject& obj, const std::function<void(Canvas&, GameObject&)>& visit) {
    // Returning before the loop drops the whole subtree, not just this object.
    if (!obj.activeInHierarchy() || obj.destroyPending()) return;
    visit(canvas, obj);
    for (Transform* c : obj.transform().children()) Visit(canvas, c->gameObject(), visit);
}

using PlacedVisit = void (*)(void*, Canvas&, GameObject&, const UIPlacement&);

// Below a root canvas no object is a root canvas, so a child's rect is its RectTransform's inside its parent's.
void VisitPlaced(Canvas& canvas, GameObject& obj, const UIPlacement& at, PlacedVisit visit, void* context) {
    visit(context, canvas, obj, at);
    for (Transform* c : obj.transform().children()) {
        GameObject& child = c->gameObject();
        if (!child.activeInHierarchy() || child.destroyPending()) continue;
        RectTransform* rt = child.rectTransform();
        // Lives on the stack and points at its parent's placement, which outlives it because the
        // recursion is still inside the parent's call. A visitor must not keep the reference after
        // it returns.
        const UIPlacement placed(&at, c, rt ? rt->rectWithin(at.rect.size()) : Rect{});
        VisitPlaced(canvas, child, placed, visit, context);
    }
}

}  // namespace

// Climbs only to the nearest ancestor whose matrix is known, filling in those on the way, so
// siblings share the parent's result. The transform is read at the first request; moving it later
// does not change the cached matrix.
const Mat4& UIPlacement::localToWorld() const {
    if (!known_) {
        matrix_ = parent_->localToWorld() *
                  Mat4::TRS(transform_->localPosition(), transform_->localRotation(), transform_->localScale());
        known_ = true;
    }
    return matrix_;
}

std::vector<Canvas*> SortedRootCanvases(Engine& engine) {
    std::vector<Canvas*> out;
    for (Canvas* c : Canvas::All(engine))
        if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    // Stability keeps canvases of equal sortingOrder in the order Canvas::All gave them.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void ForEachUIObject(Engine& engine, const std::function<void(Canvas&, GameObject&)>& visit) {
    for (Canvas* c : SortedRootCanvases(engine)) {
        c->Refresh();
        Visit(*c, c->gameObject(), visit);
    }
}

void ForEachPlacedUIObject(Engine& engine, PlacedVisit visit, void* context) {
    for (Canvas* c : SortedRootCanvases(engine)) {
        c->Refresh();
        GameObject& root = c->gameObject();
        if (!root.activeInHierarchy() || root.destroyPending()) continue;
        // The root starts with a known matrix, which is what ends the recursion in localToWorld().
        const UIPlacement placed(root.transform().localToWorldMatrix(), LocalRectOf(root));
        VisitPlaced(*c, root, placed, visit, context);
    }
}

}  // namespace engine
