/*
 * Builds one template per food kind, in the order of art::kAllFoodKinds. A template holds a name,
 * a scale and a build function; the mesh, the rigid body and the flight component are added to the
 * root only when that function runs. The kind alone decides which of the two flight components a
 * piece gets.
 */
#include "scenes/templates/FoodTemplates.h"

#include <memory>

#include "gameplay/Food.h"
#include "gameplay/LaunchWithRotation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/scene3d/MeshRenderer.h"
#include "scenes/art/PropMeshes.h"

namespace scenes::templates {
namespace {

// The models are about a quarter of a unit long; this makes them read at the camera's distance.
constexpr float kFoodScale = 1.6f;

engine::MeshPtr FoodMesh(art::FoodKind kind) {
    // One slot per kind, indexed by the enumerator's value, so those values must lie below the
    // size of kAllFoodKinds. A slot is filled on first use and then shared by later pieces of that
    // kind.
    static engine::MeshPtr meshes[art::kAllFoodKinds.size()];
    engine::MeshPtr& mesh = meshes[int(kind)];
    if (!mesh) mesh = art::MakeFoodMesh(kind);
    return mesh;
}

bool Spins(art::FoodKind kind) { return kind == art::FoodKind::Fish || kind == art::FoodKind::Sweet; }

engine::TemplatePtr MakeFoodTemplate(art::FoodKind kind) {
    auto t = std::make_shared<engine::Template>();
    t->name = art::FoodName(kind);
    t->scale = engine::Vec3::one() * kFoodScale;
    t->build = [kind](engine::GameObject& root) {
        root.AddComponent<engine::MeshRenderer>(FoodMesh(kind));
        root.AddComponent<engine::Rigidbody>();
        if (Spins(kind)) {
            auto* launch = root.AddComponent<LaunchWithRotation>();
            launch->launchForce = 9;
            launch->rotationSpeed = 6;
        } else {
            auto* food = root.AddComponent<Food>();
            food->launchAngle = 50;
            food->launchSpeed = 9;
        }
    };
    return t;
}

}  // namespace

std::vector<engine::TemplatePtr> MakeFoodTemplates() {
    std::vector<engine::TemplatePtr> out;
    for (art::FoodKind kind : art::kAllFoodKinds) out.push_back(MakeFoodTemplate(kind));
    return out;
}

}  // namespace scenes::templates
