#pragma once
// Where a named object is on screen, for scripted taps ("tap-object NAME").
#include <optional>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/ui/Rect.h"

namespace engine {

class Engine;
class GameObject;

// A UI element's rect on the screen (pixels, origin top left): an object with a rect transform under a
// canvas. Empty for anything else.
std::optional<Rect> ScreenRectOf(GameObject& obj);
// A world object's projected centre through Camera::main(): the centre of the bounds of its colliders, its
// own or else its descendants', or else its position; empty behind the camera, without one, or for a UI
// element.
std::optional<Vec2> ProjectedPointOf(Engine& engine, GameObject& obj);
// The point a tap on the object aims at: a UI element's rect centre, else its projected centre.
std::optional<Vec2> ScreenPointOf(Engine& engine, GameObject& obj);

// ScreenPointOf the first active object with that name that is not being destroyed; empty when there is
// none or it cannot be placed on the screen.
std::optional<Vec2> LocateOnScreen(Engine& engine, const std::string& name);

// Points Application::locateOnScreen at LocateOnScreen for this engine.
void InstallLocateOnScreen(Engine& engine);

}  // namespace engine
