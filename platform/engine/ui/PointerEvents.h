#pragma once
// Pointer events of the UI: the data a handler receives, the handler interfaces that components implement
// to receive them, and the listener list that buttons, sliders and triggers call.
#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class GameObject;

struct PointerEventData {
    Vec2 position;                                // screen pixels, origin top left
    GameObject* pointerCurrentRaycast = nullptr;  // the raycast target under the pointer
    GameObject* pointerPress = nullptr;           // the object whose handler received the press
};

// A component that implements one of these (besides deriving from Component) receives that event when it
// is active and enabled and is the nearest such handler at or above the pressed raycast target.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

// Listeners called in the order they were added; listeners added while it runs wait for the next call.
template <class... Args>
class UIEvent {
public:
    int AddListener(std::function<void(Args...)> fn) {
        listeners_.push_back({nextId_, std::move(fn)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    void Invoke(Args... args) const {
        auto snapshot = listeners_;
        for (auto& l : snapshot)
            if (l.fn) l.fn(args...);
    }

private:
    struct Listener {
        int id;
        std::function<void(Args...)> fn;
    };
    std::vector<Listener> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
