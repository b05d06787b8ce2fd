#pragma once
// Draws its object's mesh in the 3D pass: the mesh's vertex colours multiplied by `tint` and by the
// material's texture layers, lit by the scene's directional light. Switching the component off hides the mesh.
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr m, Color t = Color::white()) : mesh(std::move(m)), tint(t) {}

    MeshPtr mesh;
    Color tint = Color::white();
    // False: the faces' lighting is left out (the vertex colours are drawn as they are).
    bool lit = true;
    // True: drawn under every other mesh whatever its depth, for the sky and the sea that all else stands
    // in front of; their big triangles would otherwise sort between the small ones near them.
    bool background = false;
    // Among background meshes, those of a greater order are drawn first, whatever their depth: the sky, then
    // the sea in front of it, so that no big triangle of the sky's sorts in among the sea's.
    int backgroundOrder = 0;
    // True: the mesh never moves and never changes (the sky, the sea, the island). What of such meshes lies
    // behind everything that moves is drawn once into a layer the back end keeps while the camera stands.
    bool isStatic = false;
    // Set: below this world height the mesh is never seen, as something opaque always stands in front of it
    // there (the sky's walls below the sea). What of it lies wholly below is left out, and the screen's rows
    // below the rest are left undrawn, which spares most of a screen of filling; what shows is drawn as before.
    std::optional<float> coveredBelow;

    // What the renderer draws with; other renderers may share it. Empty: vertex colours only.
    MaterialPtr sharedMaterial;

    // This renderer's own material: made on first use as a copy of the shared one (an empty one when there is
    // none) and drawn from then on instead, so that what is changed on it shows on this renderer alone.
    Material* material();
    bool hasMaterialInstance() const { return instance_ != nullptr; }
    // Gives the own material up: the renderer draws with the shared one again.
    void DestroyMaterialInstance() { instance_.reset(); }
    // The material the 3D pass uses, or nullptr.
    const Material* drawnMaterial() const { return instance_ ? instance_.get() : sharedMaterial.get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<Material> instance_;
};

}  // namespace engine
