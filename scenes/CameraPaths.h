#pragma once
// The camera's flights in "TheEgg": the main path from the main view to the first shop stop, the shop path
// along the row of stops, and the controller that drives them and builds the way back.
//
// The follower carries a rig, not the camera itself. The rig rides on the paths (the main-view point and the
// shop stops are the rig's places) and keeps level at both ends; the camera hangs on it a little higher and
// with the main view's downward pitch, so that it frames the egg from above at the main view and sees the
// shop's eggs, which stand on the stops' height, from above their feet.
#include "platform/engine/Engine.h"

class SplineController;

namespace scenes {

// The follower's speed, world units a second of game time: a shop step (3 units) takes half a second.
constexpr float kCameraSpeed = 6.0f;

// Needs the main camera made (AddEggWorld) and puts it on its rig.
SplineController* AddCameraPaths(engine::Engine& engine);

}  // namespace scenes
