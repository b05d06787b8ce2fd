#include "platform/engine/ui/UIOrder.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Canvas.h"

namespace engine {
namespace {

void Visit(Canvas& canvas, GameObject& obj, const std::function<void(Canvas&, GameObject&)>& visit) {
    if (!obj.activeInHierarchy() || obj.destroyPending()) return;
    visit(canvas, obj);
    for (Transform* c : obj.transform().children()) Visit(canvas, c->gameObject(), visit);
}

}  // namespace

std::vector<Canvas*> SortedRootCanvases(Engine& engine) {
    std::vector<Canvas*> out;
    for (Canvas* c : Canvas::All(engine))
        if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void ForEachUIObject(Engine& engine, const std::function<void(Canvas&, GameObject&)>& visit) {
    for (Canvas* c : SortedRootCanvases(engine)) {
        c->Refresh();
        Visit(*c, c->gameObject(), visit);
    }
}

}  // namespace engine
