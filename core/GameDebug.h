#pragma once
// The developer switches on the context's object.
#include "platform/engine/Component.h"

class GameDebug : public engine::Component {
public:
    // Set by the scene: adverts then come from the advertising vendor's published test units.
    bool _isTestAds = false;

    bool IsTestAds() const { return _isTestAds; }
};
