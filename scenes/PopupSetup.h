#pragma once
// The popups' canvas, over everything else on the main screen, with the overlay controller that turns the
// bus's announcements into popups, and the test panel (shown only in a run started with --dev).
#include "platform/engine/Engine.h"

namespace scenes {

// Where the main screen's coins collector button stands (AddCoinsCollectorButton: 230 units square, 36 from
// the left and 60 from the bottom): its centre from the screen's top left, canvas units. The spotlight
// popup's hole is made round it.
constexpr engine::Vec2 kCoinsCollectorButtonCentre{36 + 115, 1920 - 60 - 115};

void AddPopups(engine::Engine& engine);
// On `canvas`, over the main screen's other parts: add it after them. Reads the egg catalogue of the economy
// made before it.
void AddTestPanel(engine::Engine& engine, engine::Transform& canvas);

}  // namespace scenes
