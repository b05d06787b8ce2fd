#pragma once
// The popups' canvas, over everything else on the main screen, with the overlay controller that turns the
// bus's announcements into popups, and the test panel (shown only in a run started with --dev).
#include "platform/engine/Engine.h"

namespace scenes {

// Where the main screen's coins collector button stands (scenes/MainScreen.cpp: 300 x 250 units, anchored at
// the bottom's middle, 340 to the right and 60 up): its centre from that anchor, canvas units. The spotlight
// popup's hole is made round it, anchored the same way, so the two stay together on any screen shape.
constexpr engine::Vec2 kCoinsCollectorButtonAnchor{0.5f, 0};
constexpr engine::Vec2 kCoinsCollectorButtonCentre{340, 60 + 125};

void AddPopups(engine::Engine& engine);
// On `canvas`, over the main screen's other parts: add it after them. Reads the egg catalogue of the economy
// made before it.
void AddTestPanel(engine::Engine& engine, engine::Transform& canvas);

}  // namespace scenes
