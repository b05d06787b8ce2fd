#pragma once
// The popups' canvas, over everything else on the main screen, with the overlay controller that turns the
// bus's announcements into popups, and the test panel (shown only in a run started with --dev).
#include "platform/engine/Engine.h"

namespace scenes {

// Where the main screen's coins collector button stands: its centre from the screen's top left, canvas units.
// The spotlight popup's hole is made round this point.
constexpr engine::Vec2 kCoinsCollectorButtonCentre{170, 1700};

void AddPopups(engine::Engine& engine);
// On `canvas`, over the main screen's other parts: add it after them. Reads the egg catalogue of the economy
// made before it.
void AddTestPanel(engine::Engine& engine, engine::Transform& canvas);

}  // namespace scenes
