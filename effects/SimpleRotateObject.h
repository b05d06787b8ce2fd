#pragma once
// Spins its object about one of its own axes: the first of X, Y, Z that is set; none set, it stays still.
#include "platform/engine/Component.h"

class SimpleRotateObject : public engine::Component {
public:
    float degreesPerSecond = 20.0f;
    bool X = false, Y = false, Z = false;
    bool reverse = false;

    void Update() override;
};
