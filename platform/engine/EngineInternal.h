#pragma once
// The engine's bookkeeping records, shared by its source files only.
#include <exception>
#include <string>

#include "platform/engine/Engine.h"

namespace engine {

// Routines and timers hold their owner's life token itself, not a weak reference to it: the token outlives
// its object and reads as dead from the moment the object is torn down, so asking it every frame costs a
// read rather than a lock of the reference count.
struct Engine::RunningRoutine {
    RoutineId id;
    Component* owner;
    std::shared_ptr<const LifeToken> token;
    Routine::Handle root;
    RoutineState state;
    bool stopped = false;
};

struct Engine::Timer {
    Component* owner;
    std::shared_ptr<const LifeToken> token;
    double next;
    float repeat;
    std::function<void()> fn;
    bool cancelled = false;
};

struct Engine::DelayedDestroy {
    Ref<GameObject> obj;
    double at;
};

template <class F>
void Engine::guarded(Component* c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        log_.Exception(std::string(hook) + " of " + c->name() + ": " + e.what());
    } catch (...) {
        log_.Exception(std::string(hook) + " of " + c->name() + ": unknown failure");
    }
}

}  // namespace engine
