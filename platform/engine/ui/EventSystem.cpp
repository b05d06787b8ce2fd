/*
 * Turns the frame's pointer input into handler calls. A press lists the targets, picks the
 * topmost, and climbs from it through the parents to find the objects that get the down and click
 * calls. pressed_ carries the target over to the release, which goes to the handlers at or above
 * that target wherever the pointer is by then.
 */
#include "platform/engine/ui/EventSystem.h"

#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/PointerEvents.h"
#include "platform/engine/ui/PressTargets.h"

namespace engine {
namespace {

template <class Handler>
bool HasHandler(GameObject& obj) {
    for (auto& c : obj.components())
        if (ComponentAs<Handler>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

// The nearest object at or above `start` with an active, enabled Handler.
template <class Handler>
GameObject* FindHandlerObject(GameObject* start) {
    for (GameObject* g = start; g; g = g->transform().parent() ? &g->transform().parent()->gameObject() : nullptr)
        if (HasHandler<Handler>(*g)) return g;
    return nullptr;
}

// Every active, enabled Handler on the object, listed before any is called: a handler may add components.
template <class Handler, class Call>
void Execute(GameObject* obj, Call&& call) {
    // The search returns null when no object up to the root has a handler, and the call then does
    // nothing.
    if (!obj) return;
    std::vector<Handler*> handlers;
    for (auto& c : obj->components())
        if (auto* h = ComponentAs<Handler>(c.get()); h && c->isActiveAndEnabled()) handlers.push_back(h);
    for (Handler* h : handlers) call(*h);
}

}  // namespace

EventSystem* EventSystem::current() {
    Engine* e = Engine::Current();
    return e ? current(*e) : nullptr;
}

EventSystem* EventSystem::current(Engine& engine) {
    // A disabled or inactive system is passed over, so the next active one in the registry takes
    // its place.
    for (EventSystem* s : ComponentRegistry<EventSystem>::Of(engine).items())
        if (s->isActiveAndEnabled()) return s;
    return nullptr;
}

void EventSystem::Awake() { ComponentRegistry<EventSystem>::Of(engine()).Add(this); }
void EventSystem::OnDestroy() { ComponentRegistry<EventSystem>::Of(engine()).Remove(this); }

// Walks the UI afresh instead of reading pressTargets_, so the answer does not depend on the last
// press.
Graphic* EventSystem::RaycastTopmost(Engine& engine, Vec2 p) { return PressTargets::TopmostNow(engine, p); }

bool EventSystem::IsPointerOverUI() const {
    return RaycastTopmost(engine(), engine().input().pointerPosition) != nullptr;
}

void EventSystem::Update() {
    if (current(engine()) != this) return;
    const InputState& input = engine().input();
    if (input.pointerPressed) {
        // Made once for this frame's press; the list keeps its storage from press to press.
        pressTargets_.Build(engine());
        Graphic* target = pressTargets_.Topmost(input.pointerPosition);
        // A press that hits no target clears this, so its release calls nothing.
        pressed_ = target ? &target->gameObject() : nullptr;
        if (target) {
            PointerEventData data{input.pointerPosition, &target->gameObject(), nullptr};
            GameObject* down = FindHandlerObject<IPointerDownHandler>(&target->gameObject());
            // Both objects are chosen before any handler runs, but Execute checks the components
            // again: a down handler that disables a click handler there stops its click.
            GameObject* click = FindHandlerObject<IPointerClickHandler>(&target->gameObject());
            data.pointerPress = click ? click : down;
            Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
            Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        }
    }
    if (input.pointerReleased && pressed_) {
        GameObject* target = pressed_.get();
        // Cleared before the handlers run, so one press gets at most one release.
        pressed_ = nullptr;
        PointerEventData data{input.pointerPosition, target, nullptr};
        GameObject* up = FindHandlerObject<IPointerUpHandler>(target);
        data.pointerPress = up;
        Execute<IPointerUpHandler>(up, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    }
}

}  // namespace engine
