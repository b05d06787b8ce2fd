#include "platform/engine/scene3d/MeshRenderer.h"

#include "platform/engine/ComponentRegistry.h"

namespace engine {

void MeshRenderer::Awake() { ComponentRegistry<MeshRenderer>::Of(engine()).Add(this); }
void MeshRenderer::OnDestroy() { ComponentRegistry<MeshRenderer>::Of(engine()).Remove(this); }

}  // namespace engine
