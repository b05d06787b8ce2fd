#pragma once
// Rocks its object about the world's up axis: sin(time * timeAdjust) * rotSpeed * 10 degrees, replacing any
// other rotation it had (put it on a holder when the object itself must keep a turn). While the player asks
// for reduced motion it holds the swing's middle, no turn at all.
#include "platform/engine/Component.h"

class SimpleBounceRot : public engine::Component {
public:
    float rotSpeed = 2.0f;  // tenths of the swing's amplitude in degrees: 2 swings ±20
    float timeAdjust = 1.0f;

    void Update() override;
};
