#pragma once
// Feeds a tracked object's world position to its renderer's dissolve ("_Position" of the renderer's own
// material), so that what comes near the tracked object dissolves (see the engine's Material).
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

class CamCullDissolve : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_objectToTrack;  // scene set-up

    // The renderer of its own object, and that renderer's own material; both looked up on first use.
    engine::MeshRenderer* Renderer();
    engine::Material* MaterialRef();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::MeshRenderer> m_renderer;
    engine::Material* m_materialRef = nullptr;  // owned by m_renderer
};
