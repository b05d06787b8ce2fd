#pragma once
// What SDL's events mean for the engine, kept apart from the window so that it can be driven by made-up
// events. The primary pointer is the left mouse button or the first finger down; the mouse events SDL
// makes up from touches (and the touches it makes up from the mouse) are dropped, so one tap is one press.
// Pause and resume are sent once per change, however many of the window's events announce it.
#include <SDL_events.h>

#include <optional>
#include <string>

#include "platform/backend/sdl/Letterbox.h"

namespace engine {

class Engine;

struct MappedEvent {
    enum class Kind { Press, Release, Move, Key, Pause, Resume, Close, Resize } kind = Kind::Close;
    Vec2 at{};          // Press, Release, Move: the game's screen pixels
    std::string key{};  // Key: the key's name ("F12", "Escape", "a")
};

class EventMapper {
public:
    void SetLetterbox(const Letterbox& box) { box_ = box; }
    const Letterbox& letterbox() const { return box_; }

    std::optional<MappedEvent> Map(const SDL_Event& event);

    bool paused() const { return paused_; }
    bool pointerDown() const { return pointer_ != Pointer::None; }

    // Is this one of the events the system sends when the application leaves or returns to the foreground?
    // They are taken as they arrive (an event filter), because a phone waits for the answer; the front end
    // only records them there and tells the game at its next pump, on the main thread.
    static bool IsBackgroundEvent(const SDL_Event& event);

private:
    enum class Pointer { None, Mouse, Finger };
    std::optional<MappedEvent> MapWindow(const SDL_WindowEvent& w);
    std::optional<MappedEvent> MapMouse(const SDL_Event& e);
    std::optional<MappedEvent> MapFinger(const SDL_TouchFingerEvent& f, Uint32 type);
    std::optional<MappedEvent> Lifecycle(bool pause);

    Letterbox box_;
    bool paused_ = false;
    Pointer pointer_ = Pointer::None;
    SDL_FingerID finger_ = 0;
};

// The engine's name for a key: SDL's name, with letters in lower case ("a", "F12", "Escape", "Space").
std::string KeyName(SDL_Keycode key);

// Feeds one mapped event to the engine: input for the frame, or the pause and resume notifications.
// Close and Resize are the front end's to act on.
void ApplyToEngine(const MappedEvent& event, Engine& engine);

}  // namespace engine
