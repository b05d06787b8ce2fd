#pragma once
// Hears the daily diamond reward. The popup that announces it belongs to the overlay popup queue, so
// there is nothing left for this listener to do; it stays as the place for a reward effect of the
// diamonds display.
#include "platform/engine/Component.h"

class DiamondsCollectorUIManager : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    void OnDiamondsDailyRewarded() {}
};
