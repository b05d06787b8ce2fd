#pragma once
// The main scene "TheEgg", but for the service context's object, which the scene makes first: the world
// around the egg, the economy, the spawner with the egg catalogue, the bars, the coin counter and the canvas
// the tap labels rise on.
#include "platform/engine/Engine.h"

namespace scenes {

// The main screen's canvas, for every part of the scene that hangs under it.
engine::Transform& AddMainCanvas(engine::Engine& engine);

// Everything of the egg under and around `canvas`. The diamonds wallet must be made before this, so that it
// has loaded its count by the time the economy's start step may add a bonus to it.
void BuildTheEgg(engine::Engine& engine, engine::Transform& canvas);

}  // namespace scenes
