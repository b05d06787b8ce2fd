/*
 * Changes an object's active flag, components or scene, updating its own fields first and then
 * handing over to the engine, which carries out the consequences.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name) : transform_(this), engine_(&engine), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    engine_->activateTree(*this);
}

// The list takes ownership before the engine is told, so the component can already be found on its
// object during attachComponent.
void GameObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    components_.push_back(std::move(c));
    engine_->attachComponent(*this, raw);
}

void GameObject::setTypeIndex(Component* c, int index, unsigned hooks) {
    c->typeIndex_ = index;
    c->hooks_ = hooks;
}

// Numbers follow the order of first use, so they must not be stored between runs.
int NextComponentTypeIndex() {
    static int next = 0;
    return next++;
}

void GameObject::onParentChanged() {
    // Without a parent the subtree keeps the scene it had.
    if (Transform* p = transform_.parent_) {
        Scene* s = p->gameObject().scene_;
        std::vector<Transform*> stack{&transform_};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            t->gameObject().scene_ = s;
            for (Transform* c : t->children()) stack.push_back(c);
        }
    }
    engine_->activateTree(*this);
}

}  // namespace engine
