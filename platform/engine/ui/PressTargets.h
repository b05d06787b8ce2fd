#pragma once
// What a press can hit: every raycast target of the UI (an active, enabled Graphic with raycastTarget set and
// a RectTransform) with the screen pixels it covers, in drawing order, so the topmost one under a point is
// the last that contains it.
//
// Working these out is the whole cost of a press, so the walk that finds them visits only what can hold a
// target (an object with no graphic and no children is passed over) and places unrotated elements by their
// scales and offsets alone. That gives the same rectangles as multiplying out their matrices: with no
// rotation every term the matrices would add is a zero, which changes no sum; an element that is rotated,
// or whose placement is not finite, is placed by the matrices as before.
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/ui/Rect.h"

namespace engine {

class Engine;
class Graphic;

struct PressTarget {
    Graphic* graphic;
    Rect screen;  // pixels, origin top left, y down
};

class PressTargets {
public:
    // Lays the root canvases out over the screen and finds the targets as they are now.
    void Build(Engine& engine);
    // The topmost target containing the point, or nullptr.
    Graphic* Topmost(Vec2 screenPx) const;
    const std::vector<PressTarget>& targets() const { return targets_; }

    // Topmost(point) of the UI as it is now, without keeping the list.
    static Graphic* TopmostNow(Engine& engine, Vec2 screenPx);

private:
    std::vector<PressTarget> targets_;
};

}  // namespace engine
