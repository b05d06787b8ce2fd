#pragma once
// The overlay behind a popup: a dark screen (with a hole round what the popup points at) that grows in with
// its popup and, once the popup is closed, blows up to bigScale and goes. One lives at a time.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"

class SpotlightArea : public engine::Component {
public:
    // Empty once the overlay it refers to is destroyed.
    static engine::Ref<SpotlightArea> Instance;

    float animationSpeed = 1;  // seconds each animation takes
    engine::Vec3 initScale{0, 0, 0};
    engine::Vec3 normalScale{1, 1, 1};
    engine::Vec3 bigScale{45, 45, 45};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowSpotligh();
    void OnPopupClosed();

    static void ResetStatics() { Instance.reset(); }

private:
    tween::Tween _grow;
};
