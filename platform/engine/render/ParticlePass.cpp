// Particles of the frame builder: world particles facing the camera, and particles that live in a canvas.
#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/render/FrameBuilder.h"
#include "platform/engine/ui/Canvas.h"

namespace engine {
namespace {

// Starts at the system's own object and climbs to the root, so a Canvas on the object itself
// counts too. World drawing skips such systems.
bool InCanvas(const ParticleSystem& s) {
    for (Transform* t = &s.transform(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return true;
    return false;
}

// Size and colour at the particle's age: linear from birth to the system's end factors.
void Aged(const ParticleSystem& s, const Particle& p, float* size, Color* color) {
    // The clamp holds a particle past its lifetime at the end factors. Age 1 of lifetime 4 gives f
    // = 0.25, so an end size factor of 0 leaves 0.75 of the size.
    float f = Clamp01(p.age / p.lifetime);
    *size = p.size * Lerp(1.0f, s.endSizeFactor, f);
    *color = p.color;
    color->a *= Lerp(1.0f, s.endAlphaFactor, f);
}

void PushQuad(std::vector<DrawVertex>& out, Vec2 c, float r, Color color) {
    out.push_back({{c.x - r, c.y - r}, color, {0, 0}});
    out.push_back({{c.x + r, c.y - r}, color, {1, 0}});
    out.push_back({{c.x + r, c.y + r}, color, {1, 1}});
    out.push_back({{c.x - r, c.y + r}, color, {0, 1}});
}

// Both triangles share the diagonal from corner 0 to corner 2, so this relies on the corner order
// of PushQuad.
void PushQuadIndices(std::vector<int>& out, int first) {
    const int q[6] = {0, 1, 2, 0, 2, 3};
    for (int k : q) out.push_back(first + k);
}

}  // namespace

void FrameBuilder::particlePass(Engine& engine, const CameraView& view) {
    particleVerts_.clear();
    particleOrder_.clear();
    for (ParticleSystem* s : ParticleSystem::All(engine)) {
        if (s->particles().empty() || !s->isActiveAndEnabled() || InCanvas(*s)) continue;
        for (const Particle& p : s->particles()) {
            Vec3 v = view.ToView(p.position);
            // With a positive near clip this also keeps zero and negative depths out of the
            // divisions by v.z below.
            if (v.z < view.nearClip || v.z > view.farClip) continue;
            float size;
            Color color;
            Aged(*s, p, &size, &color);
            if (color.a <= 0 || size <= 0) continue;
            // The vertex count is read before the quad is pushed, so it is the index of the quad's
            // first corner.
            particleOrder_.push_back({v.z, uint32_t(particleVerts_.size())});
            // Half the world size becomes pixels by perspective: size 2 at depth 10 with focalPx
            // 500 gives a half-width of 50.
            PushQuad(particleVerts_, view.Project(v), 0.5f * size * view.focalPx / v.z, color);
        }
    }
    if (particleOrder_.empty()) return;
    // Farthest first, so nearer particles blend over those behind. std::sort is not stable, so
    // equal depths fall back to emission order.
    std::sort(particleOrder_.begin(), particleOrder_.end(), [](const auto& x, const auto& y) {
        return x.first > y.first || (x.first == y.first && x.second < y.second);
    });
    DrawTriangles& out = triangles(ParticleTexture(), false);
    // Replaces the list's vertices, as the indices count from the start of particleVerts_. Only
    // the indices follow the depth order.
    out.vertices = particleVerts_;
    for (auto& [depth, first] : particleOrder_) PushQuadIndices(out.indices, int(first));
}

void FrameBuilder::drawUIParticles(Engine& engine, const ParticleSystem& s) {
    if (s.particles().empty()) return;
    DrawTriangles& out = triangles(ParticleTexture(), true);
    for (const Particle& p : s.particles()) {
        float size;
        Color color;
        Aged(s, p, &size, &color);
        if (color.a <= 0 || size <= 0) continue;
        // The list may already hold vertices, so indices are offset by its current size.
        int first = int(out.vertices.size());
        PushQuad(out.vertices, UIWorldToScreen(engine, p.position), 0.5f * size, color);
        PushQuadIndices(out.indices, first);
    }
}

}  // namespace engine
