#pragma once
// The settings panel: the button on the main screen that opens it, and the panel on a canvas of its own
// over the main screen, sliding up from below the bottom edge like the tap power panel.
#include "platform/engine/Engine.h"

namespace scenes {

void AddSettingsPanel(engine::Engine& engine, engine::GameObject& mainLayer);

}  // namespace scenes
