/*
 * Looks up the renderer and its material lazily, then copies the tracked object's position into
 * the material each frame. Every use goes through MaterialRef, which drops the cached raw pointer
 * when the renderer has gone.
 */
#include "effects/CamCullDissolve.h"

#include "platform/engine/scene3d/MeshRenderer.h"

engine::MeshRenderer* CamCullDissolve::Renderer() {
    if (!m_renderer) m_renderer = GetComponent<engine::MeshRenderer>();
    return m_renderer.get();
}

engine::Material* CamCullDissolve::MaterialRef() {
    engine::MeshRenderer* r = Renderer();
    // The material belongs to the renderer: with the renderer gone it is gone too.
    if (!r) {
        m_materialRef = nullptr;
        return nullptr;
    }
    if (!m_materialRef) m_materialRef = r->material();
    return m_materialRef;
}

void CamCullDissolve::Awake() { MaterialRef(); }

void CamCullDissolve::Update() {
    engine::Material* m = MaterialRef();
    if (!m || !m_objectToTrack) return;
    const engine::Vec3 p = m_objectToTrack->transform().position();
    m->SetVector("_Position", {p.x, p.y, p.z, 0});
}

void CamCullDissolve::OnDestroy() {
    // The instance is destroyed through its renderer, so this must come before the reference is
    // released, and only if a material was ever fetched.
    if (m_renderer && m_materialRef) m_renderer->DestroyMaterialInstance();
    m_renderer.reset();
    m_materialRef = nullptr;
}
