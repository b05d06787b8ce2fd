#pragma once
// A component on a game object. The engine calls its hooks in this order:
//   Awake, OnEnable    when the object is made (or its scene loads) and is active; AddComponent on a live object
//   Start              once, before the component's first Update, and before any Update of its scene
//   FixedUpdate        every physics step;  Update, then LateUpdate, every frame while active and enabled
//   OnDisable          when disabled or deactivated, and before destruction
//   OnDestroy          at the end of the frame of a Destroy call (or when its scene is unloaded)
//   OnApplicationPause(bool), OnApplicationQuit   to every live component
// A failure thrown by a hook is logged at the exception level and ends only that hook.
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {

class Engine;
class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Engine& engine() const;
    const std::string& name() const;

    template <class T>
    T* GetComponent() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Routines and timers belong to this component and end when it is destroyed. Deactivating its object (or
    // a parent) stops its routines for good, but only holds its timers: they do not fire while the object is
    // inactive, and on its first active frame again a timer that fell due meanwhile fires once, a repeating
    // one then counting its period from that call without making up the calls it missed. The persistent
    // objects that own the game's timers are never deactivated. Disabling the component alone
    // (enabled = false) stops neither routines nor timers.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();
    void Invoke(std::function<void()> fn, float delaySeconds);
    void InvokeRepeating(std::function<void()> fn, float delaySeconds, float repeatSeconds);
    void CancelInvoke();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Engine;
    friend class GameObject;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyPending_ = false;
    int typeIndex_ = -1;  // the exact class's ComponentTypeIndex, set by AddComponent

    // Which per-frame hooks the exact class overrides, found by AddComponent at compile time.
    static constexpr unsigned kHasUpdate = 1, kHasLateUpdate = 2, kHasFixedUpdate = 4;
    unsigned hooks_ = kHasUpdate | kHasLateUpdate | kHasFixedUpdate;
    template <class T>
    static constexpr unsigned HooksOf() {
        unsigned h = 0;
        // Naming the hook through T finds Component's own unless T or a base between overrides it.
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) h |= kHasUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) h |= kHasLateUpdate;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) h |= kHasFixedUpdate;
        return h;
    }

    template <class T>
    friend T* ComponentAs(Component* c);
};

using Behaviour = Component;

}  // namespace engine

#include "platform/engine/GameObject.h"

namespace engine {

inline bool GameObject::isGone(const Component* c) { return c->destroyPending_; }

}  // namespace engine

namespace engine {

// Looks for a component by type without paying a dynamic_cast each time: whether a class is a T is learnt
// once per pair of classes (a dynamic_cast compares type names, which showed in every frame's profile).
// For an interface beside Component (a pointer handler) the T is another base of the same object; its
// distance from the Component base is fixed by the exact class, so it is learnt once as well.
template <class T>
T* ComponentAs(Component* c) {
    if (!c) return nullptr;
    const int exact = c->typeIndex_;
    if (exact < 0) return dynamic_cast<T*>(c);
    struct Known {
        signed char is = 0;  // 0 not yet asked, 1 is a T, -1 is not
        std::ptrdiff_t offset = 0;
    };
    static std::vector<Known> known;  // per exact class
    if (size_t(exact) >= known.size()) known.resize(size_t(exact) + 1);
    Known& k = known[size_t(exact)];
    if (k.is == 0) {
        T* t = dynamic_cast<T*>(c);
        k.is = t ? 1 : -1;
        if (t) k.offset = reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c);
    }
    if (k.is < 0) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(c);
    else
        return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + k.offset);
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
}  // namespace engine
