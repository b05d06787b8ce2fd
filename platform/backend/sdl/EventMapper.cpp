/*
 * Turns one SDL event into at most one engine event, and then hands that to the engine. Two pieces
 * of state decide what gets through: which device holds the pointer, from its accepted press to
 * its release, and whether the game was last told to pause. Positions are converted with the
 * stored letterbox, so it has to match the window's current size before pointer events are mapped.
 */
#include "platform/backend/sdl/EventMapper.h"

#include <SDL_keyboard.h>
#include <SDL_mouse.h>
#include <SDL_touch.h>

#include "platform/engine/Engine.h"

namespace engine {

std::optional<MappedEvent> EventMapper::Map(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            return MappedEvent{MappedEvent::Kind::Close};
        case SDL_WINDOWEVENT:
            return MapWindow(e.window);
        // Both background events ask for a pause, and Lifecycle drops the second of the pair. The
        // resume waits for the "did enter" event; its "will enter" forerunner maps to nothing.
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            return Lifecycle(true);
        case SDL_APP_DIDENTERFOREGROUND:
            return Lifecycle(false);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            return MapMouse(e);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return MapFinger(e.tfinger, e.type);
        case SDL_KEYDOWN: {
            // A held key repeats its down event; dropping the repeats makes one push one key
            // press.
            if (e.key.repeat) return std::nullopt;
            std::string name = KeyName(e.key.keysym.sym);
            if (name.empty()) return std::nullopt;
            return MappedEvent{MappedEvent::Kind::Key, {}, std::move(name)};
        }
        default:
            return std::nullopt;
    }
}

// Reads no member state, so an event filter can call it from another thread without racing Map.
bool EventMapper::IsBackgroundEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_APP_TERMINATING:
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            return true;
        default:
            return false;
    }
}

std::optional<MappedEvent> EventMapper::Lifecycle(bool pause) {
    // Several events can announce one change: focus lost followed by minimised gives one Pause, as
    // the second finds paused_ already true. The flag starts false, so the shown and focus events
    // of a new window produce no Resume.
    if (paused_ == pause) return std::nullopt;
    paused_ = pause;
    return MappedEvent{pause ? MappedEvent::Kind::Pause : MappedEvent::Kind::Resume};
}

std::optional<MappedEvent> EventMapper::MapWindow(const SDL_WindowEvent& w) {
    switch (w.event) {
        case SDL_WINDOWEVENT_CLOSE:
            return MappedEvent{MappedEvent::Kind::Close};
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_HIDDEN:
            return Lifecycle(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_SHOWN:
            return Lifecycle(false);
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            return MappedEvent{MappedEvent::Kind::Resize};
        default:
            return std::nullopt;
    }
}

std::optional<MappedEvent> EventMapper::MapMouse(const SDL_Event& e) {
    if (e.type == SDL_MOUSEMOTION) {
        // While a finger holds the pointer, a real mouse must not pull the position away from it.
        // Motion with no button down still passes, as hovering.
        if (e.motion.which == SDL_TOUCH_MOUSEID || pointer_ == Pointer::Finger) return std::nullopt;
        return MappedEvent{MappedEvent::Kind::Move, box_.FromWindow(float(e.motion.x), float(e.motion.y))};
    }
    const SDL_MouseButtonEvent& b = e.button;
    if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return std::nullopt;
    Vec2 at = box_.FromWindow(float(b.x), float(b.y));
    if (e.type == SDL_MOUSEBUTTONDOWN) {
        // A press on the bars beside the game's screen is no press in the game.
        if (pointer_ != Pointer::None || !box_.Contains(at)) return std::nullopt;
        pointer_ = Pointer::Mouse;
        return MappedEvent{MappedEvent::Kind::Press, at};
    }
    // A release counts only after an accepted press, so letting go after a press on a bar yields
    // nothing. Its position is not checked against the screen: a drag that ends on a bar must
    // still release, or pointer_ would stay Mouse and block later presses.
    if (pointer_ != Pointer::Mouse) return std::nullopt;
    pointer_ = Pointer::None;
    return MappedEvent{MappedEvent::Kind::Release, at};
}

std::optional<MappedEvent> EventMapper::MapFinger(const SDL_TouchFingerEvent& f, Uint32 type) {
    if (f.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
    // SDL gives finger positions as fractions of the window, so they become points first. In a
    // 400x600 point window with 800x1200 pixels of output, the game's screen is 675 wide and
    // starts at x = 62; a finger at 0.5 is at point 200, pixel 400, and so 338 in the game.
    Vec2 at = box_.FromWindow(f.x * float(box_.windowWidth), f.y * float(box_.windowHeight));
    if (type == SDL_FINGERDOWN) {
        if (pointer_ != Pointer::None || !box_.Contains(at)) return std::nullopt;
        pointer_ = Pointer::Finger;
        finger_ = f.fingerId;
        return MappedEvent{MappedEvent::Kind::Press, at};
    }
    // Other fingers are ignored until the first one lifts, even if they went down on the screen
    // meanwhile.
    if (pointer_ != Pointer::Finger || f.fingerId != finger_) return std::nullopt;
    if (type == SDL_FINGERMOTION) return MappedEvent{MappedEvent::Kind::Move, at};
    pointer_ = Pointer::None;
    return MappedEvent{MappedEvent::Kind::Release, at};
}

std::string KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    // Only a single capital letter is changed; longer names such as "F12" and "Space" keep their
    // capitals.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') name[0] = char(name[0] - 'A' + 'a');
    return name;
}

void ApplyToEngine(const MappedEvent& event, Engine& engine) {
    InputState& input = engine.input();
    switch (event.kind) {
        case MappedEvent::Kind::Press:
            input.Press(event.at);
            break;
        case MappedEvent::Kind::Release:
            input.Release(event.at);
            break;
        case MappedEvent::Kind::Move:
            input.pointerPosition = event.at;
            break;
        case MappedEvent::Kind::Key:
            input.PressKey(event.key);
            break;
        case MappedEvent::Kind::Pause:
            engine.SendApplicationPause(true);
            break;
        case MappedEvent::Kind::Resume:
            engine.SendApplicationPause(false);
            break;
        case MappedEvent::Kind::Close:
        case MappedEvent::Kind::Resize:
            break;
    }
}

}  // namespace engine
