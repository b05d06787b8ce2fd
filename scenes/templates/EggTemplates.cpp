/*
 * Makes the templates from which eggs and dragons are built. Each template carries a build
 * function that fills a given root object with a model, a capsule collider, an animator and a tap
 * component; a dragon also gets its feedback component and a tree of parts. Meshes and animator
 * controllers sit in function-level statics, made on first use and then shared, while game objects
 * and components are created anew on each build. Within a build the order matters: parts need
 * their parents first, and the feedback needs the finished parts.
 */
#include "scenes/templates/EggTemplates.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "gameplay/DragonFeedback.h"
#include "gameplay/DragonTapController.h"
#include "gameplay/TapController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/ProceduralClips.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/scene3d/MeshRenderer.h"
#include "scenes/animation/AnimatorControllers.h"
#include "scenes/art/DragonMeshes.h"
#include "scenes/art/EggMesh.h"
#include "scenes/art/MeshBuilder.h"

namespace scenes::templates {
namespace {

using engine::Vec3;

// Models are made once per kind and shared by every copy in every scene.
engine::MeshPtr EggMesh(const art::EggCatalogueEntry& entry) {
    // The egg type alone is the key, so two entries with the same type but different looks would
    // both get the mesh of whichever came first.
    static std::map<std::string, engine::MeshPtr> cache;
    engine::MeshPtr& mesh = cache[entry.eggType];
    if (!mesh) mesh = art::MakeEggMesh(entry.look);
    return mesh;
}

// The returned reference stays good for the rest of the run, as entries are not removed and a map
// keeps them in place. An empty list counts as not yet made.
const std::vector<art::DragonPart>& DragonParts(const art::EggCatalogueEntry& entry) {
    static std::map<std::string, std::vector<art::DragonPart>> cache;
    auto& parts = cache[entry.eggType];
    if (parts.empty()) parts = art::MakeDragonMeshes(entry.look);
    return parts;
}

// A four-pointed glint in the egg's shell, facing the camera.
engine::MeshPtr GlintMesh() {
    static engine::MeshPtr mesh = [] {
        std::vector<art::Vec2> star;
        // Eight corners alternate between radius 0.09 and 0.02, an eighth of a turn apart from the
        // top: (0, 0.09), then about (0.014, 0.014), then (0.09, 0). The even ones are the four
        // tips.
        for (int i = 0; i < 8; ++i) {
            float r = i % 2 == 0 ? 0.09f : 0.02f, a = float(i) * engine::kPi / 4;
            star.push_back({r * std::sin(a), r * std::cos(a)});
        }
        return art::Share(art::Plate(star, {0, 0}, 0.004f, art::Solid({1, 1, 0.9f, 1})));
    }();
    return mesh;
}

engine::MeshPtr HungrySnout(const art::EggCatalogueEntry& entry) {
    static std::map<std::string, engine::MeshPtr> cache;
    engine::MeshPtr& mesh = cache[entry.eggType];
    if (!mesh) mesh = art::MakeHungrySnoutMesh(entry.look);
    return mesh;
}

engine::AnimatorControllerPtr EggController() {
    static engine::AnimatorControllerPtr controller =
        controllers::TapBounce(engine::clips::Still(), engine::clips::SquashAndStretch(0.3f, 0.2f));
    return controller;
}

engine::AnimatorControllerPtr DragonController() {
    // The wings are named by string here, so the names must agree with the parts, whose names
    // BuildDragon gives to its objects.
    static engine::AnimatorControllerPtr controller = [] {
        using namespace engine::clips;
        auto idle = Layered("Idle", {Breathe(0.03f, 2.4f), WingFlap("leftWing", "rightWing", 18, 1.2f)});
        auto flap = Layered("Flap", {WingFlap("leftWing", "rightWing", 35, 0.5f), Bob(0.08f, 1.0f)});
        auto hop = Layered("Hop", {Hop(0.25f, 0.6f), WingFlap("leftWing", "rightWing", 30, 0.6f)});
        return controllers::Creature(idle, flap, hop);
    }();
    return controller;
}

// The mesh goes on a child, so its lift leaves the root's own position alone. BuildEgg lifts by
// half the height, which puts the model's origin at the capsule's centre.
void AddModel(engine::GameObject& root, engine::MeshPtr mesh, float lift) {
    engine::GameObject* model = root.engine().CreateObject("Model", &root.transform());
    model->transform().setLocalPosition({0, lift, 0});
    model->AddComponent<engine::MeshRenderer>(std::move(mesh));
}

// Raising the centre by half the height stands the capsule on the root's origin: a height of 2
// spans 0 to 2. The width is a diameter, hence the half for the radius.
void AddCapsule(engine::GameObject& root, float height, float width) {
    auto* collider = root.AddComponent<engine::CapsuleCollider>();
    collider->center = {0, height * 0.5f, 0};
    collider->height = height;
    collider->radius = width * 0.5f;
}

void BuildEgg(engine::GameObject& root, const art::EggCatalogueEntry& entry, const TapFeedback& feedback) {
    const art::EggDimensions size = art::EggDimensionsFor(entry.look);
    // The model has to be created before the glint, so that the glint is the second child.
    AddModel(root, EggMesh(entry), size.height * 0.5f);
    if (entry.eggType == "GOLD") {
        // The spawner turns the gold egg's second child; a glint looks the same at any turn.
        engine::GameObject* glint = root.engine().CreateObject("Glint", &root.transform());
        glint->transform().setLocalPosition({-0.17f, size.height * 0.72f, size.width * 0.45f});
        // Unlit, so the glint does not darken with the scene's lighting.
        glint->AddComponent<engine::MeshRenderer>(GlintMesh())->lit = false;
    }
    AddCapsule(root, size.height, size.width);
    root.AddComponent<engine::Animator>(EggController());
    auto* tap = root.AddComponent<TapController>();
    tap->plusObject = feedback.label;
    tap->canvasParent = feedback.canvas;
}

// The animator moves the root and the wings, so the squash goes on the model between them.
void AddFeedback(engine::GameObject& root, engine::GameObject& model,
                 const std::map<std::string, engine::GameObject*>& parts, const art::EggCatalogueEntry& entry) {
    // Head and snout are optional: a dragon without one of them leaves those fields as the
    // component set them.
    auto* feedback = root.AddComponent<DragonFeedback>();
    feedback->model = &model;
    if (auto head = parts.find("head"); head != parts.end()) feedback->head = head->second;
    if (auto snout = parts.find("snout"); snout != parts.end()) {
        // Relies on BuildDragon having put a renderer on every part. The mesh it holds at this
        // point is kept as the happy mouth, so this must run before anything swaps the snout's
        // mesh.
        feedback->snout = snout->second->GetComponent<engine::MeshRenderer>();
        feedback->happyMouth = feedback->snout->mesh;
        feedback->hungryMouth = HungrySnout(entry);
    }
}

// Builds the part tree under a lifted "Model" object, then adds the components that act on the
// whole dragon to the root.
void BuildDragon(engine::GameObject& root, const art::EggCatalogueEntry& entry,
                 const std::vector<engine::TemplatePtr>& food) {
    const float size = entry.look.dragonSize;
    engine::GameObject* model = root.engine().CreateObject("Model", &root.transform());
    model->transform().setLocalPosition({0, size * 0.5f, 0});
    std::map<std::string, engine::GameObject*> made;
    for (const art::DragonPart& part : DragonParts(entry)) {
        // Parents are looked up among the parts made so far, so the list must name a parent before
        // its children. A part whose parent is not found hangs directly on the model, which is
        // also how top-level parts are placed.
        auto parent = made.find(part.parent);
        engine::Transform* under = parent == made.end() ? &model->transform() : &parent->second->transform();
        engine::GameObject* obj = root.engine().CreateObject(part.name, under);
        obj->transform().setLocalPosition(part.localPosition);
        obj->transform().setLocalRotation(part.localRotation);
        obj->AddComponent<engine::MeshRenderer>(part.mesh);
        // Recorded by name for later children and for AddFeedback. If a name came twice, the later
        // part would take its place here.
        made[part.name] = obj;
    }
    // A dragon's capsule is 0.8 as wide as it is tall, so size 1 gives a radius of 0.4.
    AddCapsule(root, size, size * 0.8f);
    root.AddComponent<engine::Animator>(DragonController());
    // The list is copied rather than moved, since the template keeps its own for the next dragon
    // it builds.
    root.AddComponent<DragonTapController>()->_food = food;
    AddFeedback(root, *model, made, entry);
}

}  // namespace

engine::TemplatePtr MakeEggTemplate(const art::EggCatalogueEntry& entry, const TapFeedback& feedback) {
    auto t = std::make_shared<engine::Template>();
    t->name = entry.eggType + "Egg";
    t->scale = Vec3::one() * kModelScale;
    // Entry and feedback are captured by value, because the build can run long after the caller's
    // references are gone.
    t->build = [entry, feedback](engine::GameObject& root) { BuildEgg(root, entry, feedback); };
    return t;
}

engine::TemplatePtr MakeDragonTemplate(const art::EggCatalogueEntry& entry, std::vector<engine::TemplatePtr> food) {
    auto t = std::make_shared<engine::Template>();
    t->name = entry.eggType + "Dragon";
    t->scale = Vec3::one() * kModelScale;
    // Turned a little towards the camera, which looks from the right.
    t->rotation = engine::Quat::Euler(0, 8, 0);
    // The food list was passed by value, so it can be moved into the closure. Inside, it is const,
    // and repeated builds all see the same list.
    t->build = [entry, food = std::move(food)](engine::GameObject& root) { BuildDragon(root, entry, food); };
    return t;
}

}  // namespace scenes::templates
