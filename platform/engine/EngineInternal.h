#pragma once
// The engine's bookkeeping records, shared by its source files only.
#include <exception>
#include <string>

#include "platform/engine/Engine.h"

namespace engine {

struct Engine::RunningRoutine {
    RoutineId id;
    Component* owner;
    std::weak_ptr<LifeToken> token;
    Routine::Handle root;
    RoutineState state;
    bool stopped = false;
};

struct Engine::Timer {
    Component* owner;
    std::weak_ptr<LifeToken> token;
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
