#pragma once
// An icon that pulses for ever: from its scene scale up to 1.5 and back, one second each way. The pulse
// belongs to the object and ends only when the object is destroyed.
#include "platform/engine/Component.h"

class GameIconAnim : public engine::Component {
public:
    static constexpr float kPulseScale = 1.5f;
    static constexpr float kPulseSeconds = 1.0f;  // each way

    void Start() override;
};
