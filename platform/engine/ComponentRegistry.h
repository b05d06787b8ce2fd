#pragma once
// The live components of one kind in an engine, in the order they woke up. Systems that visit every
// collider, renderer or canvas each frame read this instead of searching every component of the scene.
// A component joins in Awake and leaves in OnDestroy; readers skip the inactive and disabled ones.
#include <algorithm>
#include <vector>

#include "platform/engine/Engine.h"

namespace engine {

template <class T>
class ComponentRegistry {
public:
    void Add(T* c) {
        if (std::find(items_.begin(), items_.end(), c) == items_.end()) items_.push_back(c);
    }
    void Remove(T* c) { std::erase(items_, c); }
    const std::vector<T*>& items() const { return items_; }

    static ComponentRegistry& Of(Engine& engine) { return engine.extension<ComponentRegistry<T>>(); }

private:
    std::vector<T*> items_;
};

}  // namespace engine
