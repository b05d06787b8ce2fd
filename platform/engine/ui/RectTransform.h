#pragma once
// The rectangle of a UI element, beside its Transform. The Transform holds the placement (its local
// position is the pivot's place in the parent, in the parent's units; scale tweens scale the element and
// its children round the pivot); this holds anchors, pivot and size, as UI layout does:
//   the anchors are fractions of the parent's rect; apart, they stretch the element with the parent;
//   size = (anchorMax - anchorMin) * parent size + sizeDelta;
//   anchoredPosition = the pivot's offset from the anchor reference point (the point between the anchors
//   at the pivot's fractions).
// Setting anchors, pivot or size keeps this element's and its descendants' anchored positions.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ui/Rect.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 anchoredPosition() const;
    void setAnchorMin(Vec2 v);
    void setAnchorMax(Vec2 v);
    void setPivot(Vec2 v);
    void setSizeDelta(Vec2 v);
    void setAnchoredPosition(Vec2 v);
    // Everything at once: anchors, pivot, then position and size.
    void Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta);

    // The rect in local units, its corner relative to the pivot. A canvas's rect is the whole canvas.
    Rect rect() const;
    // The rect this element has inside a parent of the given size (what rect() gives below a non-canvas).
    Rect rectWithin(Vec2 parentSize) const {
        const Vec2 size{(anchorMax_.x - anchorMin_.x) * parentSize.x + sizeDelta_.x,
                        (anchorMax_.y - anchorMin_.y) * parentSize.y + sizeDelta_.y};
        return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    }
    // The four corners in UI world space: bottom left, top left, top right, bottom right.
    void GetWorldCorners(Vec3 corners[4]) const;
    // The screen pixels the element covers (the box round its corners), origin top left, y down.
    Rect GetScreenRect() const;
    // The root canvas the element is drawn on, or nullptr outside every canvas.
    Canvas* canvas() const;

    // The object's RectTransform, added when it has none.
    static RectTransform& Ensure(GameObject& obj);

private:
    template <class F>
    void keepingLayout(F&& change);
    Vec2 anchorReference() const;

    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f}, sizeDelta_{100, 100};
};

// The local rect of any object as UI layout sees it: its RectTransform's, a root canvas's, or an empty
// rect at its origin.
Rect LocalRectOf(const GameObject& obj);

// A local rect placed by a local-to-world matrix: its four corners in UI world space (in GetWorldCorners'
// order), and the screen pixels they cover. Walks that already know each object's matrix use these
// instead of asking every element to climb its hierarchy again.
void WorldCornersOf(const Rect& local, const Mat4& localToWorld, Vec3 corners[4]);
Rect ScreenRectOf(const Rect& local, const Mat4& localToWorld, float screenHeight);

inline RectTransform* GameObject::rectTransform() const {
    if (rectTransform_ && !isGone(rectTransform_)) return rectTransform_;
    // A destroyed one stays listed until the end of the frame, and another may follow it.
    return rectTransform_ ? GetComponent<RectTransform>() : nullptr;
}

}  // namespace engine
