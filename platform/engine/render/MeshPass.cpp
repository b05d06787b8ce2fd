// The 3D pass of the frame builder: mesh triangles to lit, sorted screen triangles.
#include <algorithm>
#include <cmath>

#include "platform/engine/ColorUtil.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Material.h"
#include "platform/engine/render/FrameBuilder.h"
#include "platform/engine/scene3d/Light.h"
#include "platform/engine/scene3d/MeshRenderer.h"

namespace engine {

struct FrameBuilder::LightRig {
    Vec3 toLight;
    Color light;
    Color ambient;

    explicit LightRig(Engine& engine) {
        if (const Light* l = Light::Find(engine)) {
            toLight = -Normalize(l->direction());
            light = {l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity, 1};
            ambient = l->ambientColor;
        } else {
            // From above, a little to the right and behind the camera's usual place.
            toLight = -Normalize(Vec3{-0.3f, -0.75f, 0.6f});
            light = {0.75f, 0.75f, 0.72f, 1};
            ambient = {0.42f, 0.42f, 0.46f, 1};
        }
    }
    Color Shade(Color c, Vec3 worldNormal) const {
        float k = std::max(0.0f, Dot(worldNormal, toLight));
        return {std::min(1.0f, c.r * (ambient.r + light.r * k)), std::min(1.0f, c.g * (ambient.g + light.g * k)),
                std::min(1.0f, c.b * (ambient.b + light.b * k)), c.a};
    }
};

namespace {

float Det3(const Mat4& m) {
    return m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) - m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
           m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
}

// What of a renderer's material the 3D pass honours: up to two texture layers, and a dissolve round a point.
struct MaterialLook {
    static constexpr const char* kLayers[2] = {"_MainTex", "_MainTex2"};
    const Material::TextureProperty* layers[2] = {};
    int layerCount = 0;
    bool dissolve = false;
    Vec3 dissolveAt;  // view space
    float dissolveRadius2 = 0;

    MaterialLook(const Material* m, const Mesh& mesh, const Mat4& worldToView) {
        if (!m) return;
        // Textures need coordinates; a mesh without them shows its vertex colours alone.
        if (mesh.uvs.size() == mesh.positions.size())
            for (const char* name : kLayers)
                if (const Material::TextureProperty* p = m->FindTexture(name); p && p->texture)
                    layers[layerCount++] = p;
        const float radius = m->GetFloat("_DissolveRadius");
        if (radius > 0 && m->HasProperty("_Position")) {
            const Vec4 at = m->GetVector("_Position");
            dissolve = true;
            dissolveAt = worldToView.MultiplyPoint3x4({at.x, at.y, at.z});
            dissolveRadius2 = radius * radius;
        }
    }
    // Textures are sampled at the vertices (the pass draws plain-colour triangles): a texture shows as well
    // as the mesh is fine.
    Color Textured(Color c, Vec2 uv) const {
        for (int i = 0; i < layerCount; ++i) {
            const Material::TextureProperty& p = *layers[i];
            c = Multiply(c, SampleRepeat(*p.texture, {uv.x * p.scale.x + p.offset.x, uv.y * p.scale.y + p.offset.y}));
        }
        return c;
    }
    bool Dissolved(Vec3 a, Vec3 b, Vec3 c) const {
        if (!dissolve) return false;
        const Vec3 d = (a + b + c) * (1.0f / 3) - dissolveAt;
        return Dot(d, d) < dissolveRadius2;
    }
};

// Normals go to world space by the inverse transpose of the model matrix.
Vec3 NormalToWorld(const Mat4& inverse, Vec3 n) {
    return Normalize({inverse(0, 0) * n.x + inverse(1, 0) * n.y + inverse(2, 0) * n.z,
                      inverse(0, 1) * n.x + inverse(1, 1) * n.y + inverse(2, 1) * n.z,
                      inverse(0, 2) * n.x + inverse(1, 2) * n.y + inverse(2, 2) * n.z});
}

}  // namespace

void FrameBuilder::meshPass(Engine& engine, const CameraView& view) {
    meshVerts_.clear();
    order_.clear();
    staticTriangle_.clear();
    coveredTriangle_.clear();
    uncoveredBottom_ = -INFINITY;
    anyMoving_ = false;
    farthestMoving_ = 0;
    const LightRig rig(engine);
    for (MeshRenderer* r : ComponentRegistry<MeshRenderer>::Of(engine).items()) {
        if (!r->mesh || !r->isActiveAndEnabled()) continue;
        const Mesh& m = *r->mesh;
        const size_t n = m.positions.size();
        if (n == 0 || m.indices.size() < 3) continue;
        const Mat4 model = r->transform().localToWorldMatrix();
        const Mat4 modelView = view.worldToView * model;
        const Mat4 inverse = model.InverseAffine();
        const bool mirrored = Det3(model) < 0;
        const bool smooth = r->lit && m.normals.size() == n;
        const bool hasColors = m.colors.size() == n;
        // Far enough behind the far plane to stay behind everything, near enough for floats to keep the
        // background's own triangles in order; each step of background order is one such distance further.
        const float layerBias = r->background ? 1e5f * float(1 + std::max(0, r->backgroundOrder)) : 0.0f;
        const float overlayBias = m.overlayLift * Length(model.MultiplyVector(Vec3::up()));
        emittingStatic_ = r->isStatic;
        cover_.active = r->coveredBelow.has_value();
        if (cover_.active) {
            cover_.normal = view.worldToView.MultiplyVector(Vec3::up());
            cover_.offset = Dot(cover_.normal, view.worldToView.MultiplyPoint3x4({0, *r->coveredBelow, 0}));
        }
        const MaterialLook look(r->drawnMaterial(), m, view.worldToView);
        lit_.resize(n);
        for (size_t i = 0; i < n; ++i) {
            lit_[i].view = modelView.MultiplyPoint3x4(m.positions[i]);
            Color c = Multiply(hasColors ? m.colors[i] : Color::white(), r->tint);
            if (look.layerCount > 0) c = look.Textured(c, m.uvs[i]);
            lit_[i].color = smooth ? rig.Shade(c, NormalToWorld(inverse, m.normals[i])) : c;
        }
        for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
            uint32_t i0 = m.indices[t], i1 = m.indices[t + 1], i2 = m.indices[t + 2];
            if (i0 >= n || i1 >= n || i2 >= n) continue;
            const LitVertex &a = lit_[i0], &b = lit_[i1], &c = lit_[i2];
            Vec3 face = Cross(b.view - a.view, c.view - a.view);
            float facing = Dot(face, a.view);  // the camera sits at the view-space origin
            if (mirrored ? facing <= 0 : facing >= 0) continue;
            if (look.Dissolved(a.view, b.view, c.view)) continue;
            depthBias_ = t >= m.overlayFrom ? layerBias - overlayBias : layerBias;
            if (smooth || !r->lit) {
                meshTriangles(a, b, c, view);
                continue;
            }
            Vec3 worldNormal = view.rotation * Normalize(mirrored ? -face : face);
            LitVertex fa{a.view, rig.Shade(a.color, worldNormal)}, fb{b.view, rig.Shade(b.color, worldNormal)},
                fc{c.view, rig.Shade(c.color, worldNormal)};
            meshTriangles(fa, fb, fc, view);
        }
    }
    flushMeshes();
}

// Clips a triangle at the near plane: none, all, or the part in front as one or two triangles.
void FrameBuilder::meshTriangles(const LitVertex& a, const LitVertex& b, const LitVertex& c, const CameraView& view) {
    const float nearZ = view.nearClip;
    if (a.view.z > view.farClip && b.view.z > view.farClip && c.view.z > view.farClip) return;
    const LitVertex* in[3] = {&a, &b, &c};
    int front = (a.view.z >= nearZ) + (b.view.z >= nearZ) + (c.view.z >= nearZ);
    if (front == 0) return;
    if (front == 3) {
        LitVertex v[3] = {a, b, c};
        emitTriangle(v, view);
        return;
    }
    LitVertex poly[4];
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const LitVertex& p = *in[i];
        const LitVertex& q = *in[(i + 1) % 3];
        bool pIn = p.view.z >= nearZ, qIn = q.view.z >= nearZ;
        if (pIn) poly[count++] = p;
        if (pIn != qIn) {
            float t = (nearZ - p.view.z) / (q.view.z - p.view.z);
            poly[count++] = {Lerp(p.view, q.view, t), Lerp(p.color, q.color, t)};
        }
    }
    for (int i = 1; i + 1 < count; ++i) {
        LitVertex v[3] = {poly[0], poly[i], poly[i + 1]};
        emitTriangle(v, view);
    }
}

void FrameBuilder::emitTriangle(const LitVertex* v, const CameraView& view) {
    Vec2 s[3];
    for (int i = 0; i < 3; ++i) s[i] = view.Project(v[i].view);
    const float w = float(view.width), h = float(view.height);
    if ((s[0].x < 0 && s[1].x < 0 && s[2].x < 0) || (s[0].x > w && s[1].x > w && s[2].x > w) ||
        (s[0].y < 0 && s[1].y < 0 && s[2].y < 0) || (s[0].y > h && s[1].y > h && s[2].y > h))
        return;
    if (cover_.active && !noteUncovered(v, s, view)) return;  // wholly covered
    const float depth = (v[0].view.z + v[1].view.z + v[2].view.z) * (1.0f / 3) + depthBias_;
    order_.push_back({depth, uint32_t(meshVerts_.size())});
    staticTriangle_.push_back(emittingStatic_);
    coveredTriangle_.push_back(cover_.active);
    if (!emittingStatic_) {
        farthestMoving_ = anyMoving_ ? std::max(farthestMoving_, depth) : depth;
        anyMoving_ = true;
    }
    for (int i = 0; i < 3; ++i) meshVerts_.push_back({s[i], v[i].color, {}});
}

// Lowers the covered meshes' bottom line to the lowest row that the part of this triangle above the cover
// plane reaches on the screen; false when no part of it is above the plane. The triangle itself is drawn
// whole: cut, its edges would move, and a rasteriser that rounds corners to half pixels (SDL's own) would no
// longer join them to its neighbours'.
bool FrameBuilder::noteUncovered(const LitVertex* v, const Vec2* s, const CameraView& view) {
    float d[3];
    for (int i = 0; i < 3; ++i) d[i] = Dot(cover_.normal, v[i].view) - cover_.offset;
    // The part above the plane, then that part within the screen's width.
    Vec2 part[4];
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        if (d[i] > 0) part[count++] = s[i];
        if ((d[i] > 0) != (d[j] > 0)) part[count++] = view.Project(Lerp(v[i].view, v[j].view, d[i] / (d[i] - d[j])));
    }
    const float w = float(view.width);
    for (int k = 0; k < count; ++k) {
        const Vec2 p = part[k], q = part[(k + 1) % count];
        if (p.x >= 0 && p.x <= w) uncoveredBottom_ = std::max(uncoveredBottom_, p.y);
        // Where the edge crosses either side of the screen.
        for (float side : {0.0f, w})
            if ((p.x < side) != (q.x < side))
                uncoveredBottom_ = std::max(uncoveredBottom_, p.y + (q.y - p.y) * (side - p.x) / (q.x - p.x));
    }
    return count > 0;
}

// Where the still batch ends: at the first triangle not farther than a line a little behind the farthest
// moving triangle. The line keeps to a grid, so that a moving mesh that sways a little leaves the still
// batch as it was (and the back end's layer good); everything past it is static, as nothing moving lies
// beyond the farthest moving triangle, and the painter's order is the same as for one batch.
size_t FrameBuilder::stillTriangles() const {
    constexpr float kMargin = 0.25f, kGrid = 0.25f;
    if (!anyMoving_) {
        size_t n = 0;
        while (n < order_.size() && staticTriangle_[order_[n].second / 3]) ++n;
        return n;
    }
    const float line = std::ceil((farthestMoving_ + kMargin) / kGrid) * kGrid;
    size_t n = 0;
    while (n < order_.size() && order_[n].first > line && staticTriangle_[order_[n].second / 3]) ++n;
    return n;
}

void FrameBuilder::flushMeshes() {
    if (order_.empty()) return;
    std::sort(order_.begin(), order_.end(), [](const auto& x, const auto& y) {
        return x.first > y.first || (x.first == y.first && x.second < y.second);
    });
    const size_t still = stillTriangles();
    // The farthest triangles, when they are of meshes covered below a height, come as a batch of their own
    // with the line below which they are covered. Still, or reaching past the still ones (then nothing is).
    size_t covered = 0;
    while (covered < order_.size() && coveredTriangle_[order_[covered].second / 3]) ++covered;
    const bool keepStill = covered <= still;
    if (covered > 0) {
        DrawTriangles& behind = triangles(nullptr, false);
        behind.still = keepStill;
        behind.world = true;
        behind.coveredFromY = std::max(0.0f, uncoveredBottom_);
        copyTriangles(0, covered, behind);
    }
    size_t from = covered;
    if (keepStill && still > from) {
        DrawTriangles& backdrop = triangles(nullptr, false);
        backdrop.still = true;
        backdrop.world = true;
        copyTriangles(from, still, backdrop);
        from = still;
    }
    if (from < order_.size()) {
        DrawTriangles& rest = triangles(nullptr, false);
        rest.afterStill = keepStill && still > 0;
        rest.world = true;
        copyTriangles(from, order_.size(), rest);
    }
}

void FrameBuilder::copyTriangles(size_t from, size_t to, DrawTriangles& out) const {
    const size_t count = (to - from) * 3;
    out.vertices.resize(count);
    out.indices.resize(count);
    for (size_t k = 0; k < to - from; ++k) {
        const uint32_t first = order_[from + k].second;
        for (int i = 0; i < 3; ++i) {
            out.vertices[k * 3 + i] = meshVerts_[first + i];
            out.indices[k * 3 + i] = int(k * 3 + i);
        }
    }
}

}  // namespace engine
