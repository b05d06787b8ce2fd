#pragma once
// A named object in a scene: a transform, an active flag and a list of components it owns.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace engine {

class Component;
class Engine;
class Graphic;
class RectTransform;
struct Scene;

int NextComponentTypeIndex();
// A small dense number for each component class, given on first use.
template <class T>
int ComponentTypeIndex() {
    static const int index = NextComponentTypeIndex();
    return index;
}

// The component as a T, or nullptr; see Component.h.
template <class T>
T* ComponentAs(Component* c);

class GameObject : public Object {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Engine& engine() const { return *engine_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool destroyPending() const { return destroyPending_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        setTypeIndex(raw, ComponentTypeIndex<T>(), T::template HooksOf<T>());
        if constexpr (std::is_base_of_v<RectTransform, T>)
            if (!rectTransform_) rectTransform_ = raw;
        if constexpr (std::is_base_of_v<Graphic, T>) ++graphicCount_;
        attach(std::move(c));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentAs<T>(c.get()); t && !isGone(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = ComponentAs<T>(c.get()); t && !isGone(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (T* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        collect<T>(out, includeInactive);
        return out;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // GetComponent<RectTransform>() without the search: UI walks ask it of every element. Defined in
    // RectTransform.h.
    RectTransform* rectTransform() const;
    // How many Graphic components it holds, counting ones destroyed this frame: raycasts pass over none.
    int graphicCount() const { return graphicCount_; }

private:
    friend class Engine;
    friend class Transform;

    void attach(std::unique_ptr<Component> c);
    static void setTypeIndex(Component* c, int index, unsigned hooks);
    // Defined in Component.h: every lookup asks it of every component it passes.
    static inline bool isGone(const Component* c);
    void onParentChanged();
    template <class T>
    void collect(std::vector<T*>& out, bool includeInactive) {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* c : transform_.children()) c->gameObject().collect<T>(out, includeInactive);
    }

    // What every UI walk reads of every object comes first, next to the transform, so that an object costs
    // a walk as few cache lines as it can.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    int graphicCount_ = 0;
    // The first RectTransform among components_, or nullptr; kept up to date as components come and go.
    RectTransform* rectTransform_ = nullptr;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    Engine* engine_;
    std::string name_;
    Scene* scene_ = nullptr;
};

}  // namespace engine
