// The static entry points game code uses to reach the current engine's time and input.
#include "platform/engine/Engine.h"

namespace engine {

float Time::deltaTime() { return Engine::Current()->time().deltaTime; }
// Narrowing costs precision as the run grows: at 131072 seconds, about 36 hours, neighbouring
// floats are 1/64 second apart. Code that subtracts late times keeps more detail with
// timeAsDouble.
float Time::time() { return float(Engine::Current()->time().time); }
double Time::timeAsDouble() { return Engine::Current()->time().time; }
int64_t Time::frameCount() { return Engine::Current()->time().frameCount; }
float Time::fixedDeltaTime() { return Engine::Current()->time().fixedDeltaTime; }

bool InputState::KeyPressed(std::string_view name) const {
    for (auto& k : keysPressed)
        if (k == name) return true;
    return false;
}

// The pointer stands in for button 0 alone. For any other number the test stops before
// Engine::Current() is called and the answer is false.
bool Input::GetMouseButtonDown(int button) { return button == 0 && Engine::Current()->input().pointerPressed; }
bool Input::GetMouseButton(int button) { return button == 0 && Engine::Current()->input().pointerHeld; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && Engine::Current()->input().pointerReleased; }
Vec2 Input::mousePosition() { return Engine::Current()->input().pointerPosition; }
bool Input::GetKeyDown(std::string_view name) { return Engine::Current()->input().KeyPressed(name); }

}  // namespace engine
