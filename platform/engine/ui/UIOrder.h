#pragma once
// The order in which UI is drawn, which is also the order of "on top": root canvases by sortingOrder
// (equal orders in the order they woke up), and inside each canvas its active objects depth first, a
// parent before its children, siblings in order. What comes later is drawn over what came before.
#include <functional>
#include <vector>

namespace engine {

class Canvas;
class Engine;
class GameObject;

// The active root canvases, sorted for drawing.
std::vector<Canvas*> SortedRootCanvases(Engine& engine);

// Calls `visit` for every active UI object in drawing order, each canvas's own object first; objects
// being destroyed this frame are left out with their subtrees.
void ForEachUIObject(Engine& engine, const std::function<void(Canvas&, GameObject&)>& visit);

}  // namespace engine
