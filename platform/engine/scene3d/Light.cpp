/*
 * Keeps lights in their engine's registry from Awake to OnDestroy, and finds the first active,
 * enabled one in registry order.
 */
#include "platform/engine/scene3d/Light.h"

#include "platform/engine/ComponentRegistry.h"

namespace engine {

const Light* Light::Find(Engine& engine) {
    for (Light* l : ComponentRegistry<Light>::Of(engine).items())
        if (l->isActiveAndEnabled()) return l;
    return nullptr;
}

void Light::Awake() { ComponentRegistry<Light>::Of(engine()).Add(this); }
void Light::OnDestroy() { ComponentRegistry<Light>::Of(engine()).Remove(this); }

}  // namespace engine
