#pragma once
// An icon that pulses for ever: from its scene scale up to 1.5 and back, one second each way. The pulse
// belongs to the object and ends only when the object is destroyed. While the player asks for reduced motion
// the icon rests at its scene scale; the setting is followed as it changes.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Signal.h"
#include "platform/tween/Tween.h"

class GameIconAnim : public engine::Component {
public:
    static constexpr float kPulseScale = 1.5f;
    static constexpr float kPulseSeconds = 1.0f;  // each way

    void Start() override;
    void OnDestroy() override;

private:
    void Follow(bool reducedMotion);

    engine::Vec3 _restScale = engine::Vec3::one();
    tween::Tween _pulse;
    bool _pulsing = false;
    engine::Connection _settingsChanged;
};
