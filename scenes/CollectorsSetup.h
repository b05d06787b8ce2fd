#pragma once
// The main scene's collectors and diamonds pieces:
//   - the coins collector and the diamonds wallet, each on an object of its own so that a copy brought by
//     a later load of the scene removes only itself;
//   - under the main canvas: the diamonds counter (label and animated icon, top right) and the spawn area
//     of the bonus pickups over the egg, with the diamond and candy cane pickup templates.
#include "platform/engine/Engine.h"

namespace scenes {

// Call after the context object, so that the collectors start with the saved values loaded. `canvas` is
// the main screen's root canvas; without one only the collectors are made.
void AddCollectorsToMainScene(engine::Engine& engine, engine::Transform* canvas);

// The diamonds counter (label and animated icon) at the top right of `canvas`; the collector scene shows it too.
void AddDiamondsCounter(engine::Engine& engine, engine::Transform& canvas);

// The pickup templates, as the spawn area uses them (exposed for tests and the test panel).
engine::TemplatePtr MakeDiamondPickupTemplate();
engine::TemplatePtr MakeCandyCanePickupTemplate();

}  // namespace scenes
