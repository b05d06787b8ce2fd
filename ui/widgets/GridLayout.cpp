/*
 * Computes each active child's position from its place among the active children. LateUpdate
 * counts them every frame and calls Arrange only when the number differs, so after changing a
 * size, or swapping one child for another, the owner has to call Arrange itself.
 */
#include "ui/widgets/GridLayout.h"

#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace {

// A child waiting to be destroyed is still listed, but must not hold a cell.
bool Placed(const engine::GameObject& child) { return child.activeSelf() && !child.destroyPending(); }

std::vector<engine::GameObject*> ActiveChildren(engine::Transform& t) {
    std::vector<engine::GameObject*> out;
    for (engine::Transform* c : t.children())
        if (Placed(c->gameObject())) out.push_back(&c->gameObject());
    return out;
}

}  // namespace

void GridLayout::Arrange() {
    const std::vector<engine::GameObject*> children = ActiveChildren(transform());
    // At least one column, since the loop divides by it.
    const int cols = std::max(1, columns);
    const int used = std::min(cols, int(children.size()));
    const float width = used * cellSize.x + (used - 1) * spacing.x;
    for (size_t i = 0; i < children.size(); ++i) {
        const int row = int(i) / cols, col = int(i) % cols;
        // Three children in three columns, cells 100 wide and 10 apart: width is 320 and x comes
        // to -110, 0 and 110.
        const float x = -width / 2 + col * (cellSize.x + spacing.x) + cellSize.x / 2;
        const float y = -paddingTop - row * (cellSize.y + spacing.y) - cellSize.y / 2;
        engine::RectTransform::Ensure(*children[i]).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {x, y}, cellSize);
    }
    _arranged = int(children.size());
}

void GridLayout::LateUpdate() {
    int active = 0;
    for (engine::Transform* c : transform().children()) active += Placed(c->gameObject());
    if (active != _arranged) Arrange();
}
