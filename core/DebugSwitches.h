#pragma once
// The developer switches on the context's object, which the services below the game read. The game's
// debug component (GameDebug, with the developer operations) is a kind of these switches, so a lookup of
// DebugSwitches finds it.
#include "platform/engine/Component.h"

class DebugSwitches : public engine::Component {
public:
    // Set by the scene: adverts then come from the advertising vendor's published test units.
    bool _isTestAds = false;

    bool IsTestAds() const { return _isTestAds; }
};
