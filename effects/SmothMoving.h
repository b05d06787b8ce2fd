#pragma once
// Drifts its object to the left along its own x axis, and once it has passed the left bound puts it back at
// the right one, keeping its height and depth: scenery (clouds) that goes round for ever.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class SmothMoving : public engine::Component {
public:
    float moveLeftStep = 0.01f;  // units a second
    float moveStep = 0.1f;       // not used
    engine::Vec3 startPos;       // where it stood at start; not used afterwards
    float leftBoundTeleport = -15.0f;
    float leftBoundTeleportPositoin = 15.0f;

    void Start() override;
    void Update() override;
};
