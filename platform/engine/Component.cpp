/*
 * Passes a component's calls on to its game object and its engine, naming the component as owner
 * of the routines and timers it starts so that they can be cancelled together. All of it needs
 * gameObject_, which attachComponent sets.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }
Engine& Component::engine() const { return gameObject_->engine(); }
const std::string& Component::name() const { return gameObject_->name(); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy() && !destroyPending_; }

void Component::setEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Before Awake only the flag is stored; awakeAndEnable reads it later through enableComponent.
    if (!awoken_) return;
    if (value)
        engine().enableComponent(this);
    else
        engine().disableComponent(this);
}

RoutineId Component::StartCoroutine(Routine routine) { return engine().StartRoutine(this, std::move(routine)); }
void Component::StopCoroutine(RoutineId id) { engine().StopRoutine(id); }
void Component::StopAllCoroutines() { engine().StopRoutines(this); }
void Component::Invoke(std::function<void()> fn, float delay) { engine().AddTimer(this, std::move(fn), delay, 0); }
void Component::InvokeRepeating(std::function<void()> fn, float delay, float repeat) {
    // Invoke passes 0 as the period of a single call, so a repeat of zero or less becomes 0.0001 s
    // here.
    engine().AddTimer(this, std::move(fn), delay, repeat > 0 ? repeat : 0.0001f);
}
void Component::CancelInvoke() { engine().CancelTimers(this); }

}  // namespace engine
