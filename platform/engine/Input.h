#pragma once
// Pointer and key state for the current frame, set by the back end before each step.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

struct InputState {
    // Window pixels in canvas reference units are not used here: screen pixels, origin top left, y down.
    Vec2 pointerPosition;
    bool pointerHeld = false;
    bool pointerPressed = false;           // went down this frame
    bool pointerReleased = false;          // went up this frame
    std::vector<std::string> keysPressed;  // keys that went down this frame, by name ("F12", "Escape", "a")

    void Press(Vec2 at) {
        pointerPosition = at;
        pointerPressed = true;
        pointerHeld = true;
    }
    void Release(Vec2 at) {
        pointerPosition = at;
        pointerReleased = true;
        pointerHeld = false;
    }
    void PressKey(std::string name) { keysPressed.push_back(std::move(name)); }
    bool KeyPressed(std::string_view name) const;
    // Clears what only lasts one frame; the engine calls it at the end of every step.
    void EndFrame() {
        pointerPressed = pointerReleased = false;
        keysPressed.clear();
    }
};

// The static entry points game code uses (button 0 is the primary pointer: mouse or touch).
struct Input {
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mousePosition();
    static bool GetKeyDown(std::string_view name);
};

}  // namespace engine
