#pragma once
// Where a named object is on screen, for scripted taps ("tap-object NAME").
#include <optional>
#include <string>

#include "platform/engine/Math.h"

namespace engine {

class Engine;

// The screen point (pixels, origin top left) of the first active object with that name that is not being
// destroyed: a UI element's rect centre; a world object's projected centre through Camera::main() (the
// centre of the bounds of its colliders, its own or else its descendants', or else its position) when
// that lies in front of the camera. Empty otherwise.
std::optional<Vec2> LocateOnScreen(Engine& engine, const std::string& name);

// Points Application::locateOnScreen at LocateOnScreen for this engine.
void InstallLocateOnScreen(Engine& engine);

}  // namespace engine
