#pragma once
// Writes the screen to "screenshot.png" in the data directory when its key is pressed.
#include <string>

#include "platform/engine/Component.h"

class ScreenShot : public engine::Component {
public:
    static constexpr const char* kFileName = "screenshot.png";

    std::string screenShotButton;  // a key name ("PrintScreen"), from the scene set-up; empty: none

    void Update() override;
};
