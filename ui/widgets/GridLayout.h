#pragma once
// Lays out the active children of its object in a grid of equal cells, row by row from the top, the grid
// centred across the object's width: what a panel's body needs when its owner fills it at run time. It
// arranges again whenever the number of active children changes.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class GridLayout : public engine::Component {
public:
    engine::Vec2 cellSize{100, 100};  // canvas units
    engine::Vec2 spacing{0, 0};
    int columns = 1;
    float paddingTop = 0;

    // Places every active child now.
    void Arrange();
    void LateUpdate() override;

private:
    int _arranged = -1;  // active children at the last arrangement
};
