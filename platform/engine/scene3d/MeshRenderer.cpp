/*
 * Registers renderers with their engine from Awake to OnDestroy, and makes a renderer's own
 * material on demand.
 */
#include "platform/engine/scene3d/MeshRenderer.h"

#include "platform/engine/ComponentRegistry.h"

namespace engine {

Material* MeshRenderer::material() {
    if (!instance_) {
        // Once made, the copy stays in use even if sharedMaterial is replaced.
        instance_ = sharedMaterial ? std::make_unique<Material>(*sharedMaterial) : std::make_unique<Material>();
        instance_->name += " (Instance)";
    }
    return instance_.get();
}

void MeshRenderer::Awake() { ComponentRegistry<MeshRenderer>::Of(engine()).Add(this); }
void MeshRenderer::OnDestroy() { ComponentRegistry<MeshRenderer>::Of(engine()).Remove(this); }

}  // namespace engine
