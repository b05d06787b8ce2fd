#pragma once
// The service context's object of the main scene, with its service components.
#include "platform/engine/Engine.h"

namespace scenes {

// Made first in the main scene, so that the context's creation step (which loads the save file) runs before
// any other component of the scene is created.
void BuildContextObject(engine::Engine& engine);

}  // namespace scenes
