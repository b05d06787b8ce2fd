#pragma once
// The statistics panel: its button in the main screen's top left corner, beside the settings button, and the
// panel on a canvas of its own over the main screen, sliding up from below the bottom edge.
#include "platform/engine/Engine.h"

namespace scenes {

void AddStatisticsPanel(engine::Engine& engine, engine::GameObject& mainLayer);

}  // namespace scenes
