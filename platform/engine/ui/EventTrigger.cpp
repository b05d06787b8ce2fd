#include "platform/engine/ui/EventTrigger.h"

namespace engine {

void EventTrigger::Add(EventTriggerType id, std::function<void(const PointerEventData&)> fn) {
    Entry e;
    e.eventID = id;
    e.callback.AddListener(std::move(fn));
    triggers.push_back(std::move(e));
}

void EventTrigger::run(EventTriggerType id, const PointerEventData& data) {
    const size_t n = triggers.size();
    for (size_t i = 0; i < n && i < triggers.size(); ++i)
        if (triggers[i].eventID == id) {
            // A copy: the callback may add entries, which moves the list.
            UIEvent<const PointerEventData&> callback = triggers[i].callback;
            callback.Invoke(data);
        }
}

}  // namespace engine
