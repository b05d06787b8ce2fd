#pragma once
// The tap power panel: the button on the main screen that opens it, and the panel itself on a canvas of its
// own over the main screen, sliding up from below the bottom edge.
#include "platform/engine/Engine.h"

namespace scenes {

void AddPowerUpPanel(engine::Engine& engine, engine::GameObject& mainLayer);

}  // namespace scenes
