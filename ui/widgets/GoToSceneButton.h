#pragma once
// A button that opens another scene: a click plays the interface click, asks for the scene and then logs
// "BUTTON_GO_TO_SCENE_" followed by the scene's name. It takes clicks straight from the UI's event system, so
// its object needs a raycast target (an image) of its own or below it.
#include <string>

#include "core/SceneName.h"
#include "platform/engine/Component.h"
#include "platform/engine/ui/PointerEvents.h"

class GoToSceneButton : public engine::Component, public engine::IPointerClickHandler {
public:
    SCENE_NAME scene = SCENE_NAME::TheEgg;  // scene set-up: the scene a click opens

    void OnPointerClick(const engine::PointerEventData& eventData) override;

    // "BUTTON_GO_TO_SCENE_TheEgg" or "BUTTON_GO_TO_SCENE_CoinsCollector".
    static std::string EventName(SCENE_NAME scene);
};
