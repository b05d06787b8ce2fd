#pragma once
// The order in which UI is drawn, which is also the order of "on top": root canvases by sortingOrder
// (equal orders in the order they woke up), and inside each canvas its active objects depth first, a
// parent before its children, siblings in order. What comes later is drawn over what came before.
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/ui/Rect.h"

namespace engine {

class Canvas;
class Engine;
class GameObject;
class Transform;

// The active root canvases, sorted for drawing.
std::vector<Canvas*> SortedRootCanvases(Engine& engine);

// Calls `visit` for every active UI object in drawing order, each canvas's own object first; objects
// being destroyed this frame are left out with their subtrees.
void ForEachUIObject(Engine& engine, const std::function<void(Canvas&, GameObject&)>& visit);

// Where a UI object lies, worked out from its parent's as a walk goes down, so that no element has to climb
// its hierarchy for its own: its local rect (the one LocalRectOf gives) and its local-to-world matrix. The
// matrix is made only when asked for (most elements take no presses), once, from the parent's.
class UIPlacement {
public:
    UIPlacement(const Mat4& localToWorld, Rect rect) : rect(rect), matrix_(localToWorld), known_(true) {}
    UIPlacement(const UIPlacement* parent, const Transform* transform, Rect rect)
        : rect(rect), parent_(parent), transform_(transform) {}
    UIPlacement(const UIPlacement&) = delete;
    UIPlacement& operator=(const UIPlacement&) = delete;

    const Mat4& localToWorld() const;
    Rect rect;

private:
    const UIPlacement* parent_ = nullptr;
    const Transform* transform_ = nullptr;
    mutable Mat4 matrix_;
    mutable bool known_ = false;
};

// ForEachUIObject with each object's placement, in the same order.
void ForEachPlacedUIObject(Engine& engine, void (*visit)(void* context, Canvas&, GameObject&, const UIPlacement&),
                           void* context);
template <class F>
void ForEachPlacedUIObject(Engine& engine, F&& visit) {
    ForEachPlacedUIObject(
        engine,
        [](void* context, Canvas& canvas, GameObject& obj, const UIPlacement& at) {
            (*static_cast<std::remove_reference_t<F>*>(context))(canvas, obj, at);
        },
        &visit);
}

}  // namespace engine
