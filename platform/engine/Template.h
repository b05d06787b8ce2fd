#pragma once
// An object template (a "prefab"): a builder that fills a new object tree, and the placement the
// template itself carries. Copying a template is one call: Engine::Instantiate.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Math.h"

namespace engine {

class GameObject;

struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;  // adds components and children to the new root
    Vec3 position{};
    Quat rotation{};
    Vec3 scale = Vec3::one();
};

using TemplatePtr = std::shared_ptr<const Template>;

}  // namespace engine
