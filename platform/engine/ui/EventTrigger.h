#pragma once
// Pointer-event triggers on a UI object: each entry calls its callback when its event reaches the object
// (see EventSystem). Entries added during a call run from the next event on.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ui/PointerEvents.h"

namespace engine {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick };

class EventTrigger : public Component,
                     public IPointerClickHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        UIEvent<const PointerEventData&> callback;
    };
    std::vector<Entry> triggers;

    // Appends an entry for `id` whose callback is `fn`.
    void Add(EventTriggerType id, std::function<void(const PointerEventData&)> fn);

    void OnPointerClick(const PointerEventData& data) override { run(EventTriggerType::PointerClick, data); }
    void OnPointerDown(const PointerEventData& data) override { run(EventTriggerType::PointerDown, data); }
    void OnPointerUp(const PointerEventData& data) override { run(EventTriggerType::PointerUp, data); }

private:
    void run(EventTriggerType id, const PointerEventData& data);
};

}  // namespace engine
