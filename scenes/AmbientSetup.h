#pragma once
// What makes the main view look alive, laid over the world AddEggWorld made: the palms rock, the clouds
// drift round, the sea's ripples scroll, a boat and a buoy bob on the water, gulls circle, the sunlight
// shimmers a little, and whatever comes close to the camera dissolves. Also the screenshot key.
#include "platform/engine/Engine.h"

namespace scenes {

void AddAmbientEffects(engine::Engine& engine);

}  // namespace scenes
