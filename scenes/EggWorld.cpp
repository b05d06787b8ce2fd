#include "scenes/EggWorld.h"

#include "gameplay/DragonEggSpawner.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/scene3d/Camera.h"
#include "platform/engine/scene3d/Light.h"
#include "platform/engine/scene3d/MeshRenderer.h"
#include "scenes/AmbientSetup.h"
#include "scenes/art/Backdrop.h"
#include "scenes/art/Decorations.h"
#include "scenes/art/MeshBuilder.h"
#include "scenes/templates/EggTemplates.h"

namespace scenes {
namespace {

using engine::Vec3;

// A wall of sky, light at the horizon and deep blue overhead, from `from` to `to` along its width.
engine::MeshPtr SkyWall(float from, float to) {
    const float h = 80;
    std::vector<art::Vec2> outline = {{from, -h}, {to, -h}, {to, h}, {from, h}};
    auto colors = art::VerticalGradient(art::Rgb(0.86f, 0.93f, 0.98f), art::Rgb(0.2f, 0.46f, 0.86f), -10, 50);
    return art::Share(art::Plate(outline, {0, 0}, 0.01f, colors));
}

engine::GameObject* AddMesh(engine::Engine& engine, const char* name, engine::MeshPtr mesh, Vec3 position,
                            bool lit = true, bool background = false) {
    engine::GameObject* obj = engine.CreateObject(name);
    obj->transform().setLocalPosition(position);
    auto* renderer = obj->AddComponent<engine::MeshRenderer>(std::move(mesh));
    renderer->lit = lit;
    renderer->background = background;
    // The backdrop never moves: the window keeps it drawn while the camera stands.
    renderer->isStatic = true;
    return obj;
}

void AddCameraAndLight(engine::Engine& engine) {
    engine::GameObject* camera = engine.CreateObject("Main Camera");
    camera->transform().setLocalPosition(kCameraPosition);
    camera->transform().LookAt(kCameraTarget);
    auto* cam = camera->AddComponent<engine::Camera>();
    cam->fieldOfView = 60;
    cam->backgroundColor = {0.53f, 0.78f, 0.95f, 1};

    engine::GameObject* sun = engine.CreateObject("Directional Light");
    // From above, behind the camera and a little to its right, so the egg is lit where the player sees it.
    sun->transform().setLocalRotation(engine::Quat::Euler(42, 200, 0));
    auto* light = sun->AddComponent<engine::Light>();
    light->color = {1.0f, 0.96f, 0.88f, 1};
    light->intensity = 1.05f;
}

void AddBackdrop(engine::Engine& engine) {
    // Sky on every side, as the camera turns all the way round on its trip to the shop: walls 70 from the
    // middle, each reaching just to the next (the shop's own wall is the one at +x), so that none is drawn
    // over another and the horizon runs on unbroken round the corners.
    // The sky behind the sea whatever the depths of their big triangles, and drawn only down to where the sea
    // covers it.
    auto skyBehind = [](engine::GameObject* wall) {
        auto* renderer = wall->GetComponent<engine::MeshRenderer>();
        renderer->backgroundOrder = 1;
        renderer->coveredBelow = kSkyCoveredBelow;
        return wall;
    };
    skyBehind(AddMesh(engine, "Sky", SkyWall(-70, 70), {0, 0, -70}, false, true));
    struct Side {
        const char* name;
        Vec3 at;
        float yaw;
    };
    for (const Side& side : {Side{"SkyLeft", {-70, 0, 0}, 90}, Side{"SkyFront", {0, 0, 70}, 180}})
        skyBehind(AddMesh(engine, side.name, SkyWall(-70, 70), side.at, false, true))
            ->transform()
            .setLocalRotation(engine::Quat::AngleAxis(side.yaw, Vec3::up()));
    // Reaching the sky wall and no further, so the sea's far edge is the horizon.
    AddMesh(engine, "Sea", art::MakeRippledWaterMesh(140), kWrapperPosition + Vec3{0, art::kWaterLevel, 0}, true, true);
    AddMesh(engine, "Island", art::MakeIslandMesh(), kWrapperPosition);
    const Vec3 clouds[] = {{-7, 5, -28}, {8, 7.5f, -34}, {-1, 10, -45}, {14, 3, -40}};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* cloud = AddMesh(engine, "Cloud", art::MakeCloudMesh(i), clouds[i], false);
        cloud->transform().setLocalScale(Vec3::one() * (2.2f + 0.4f * float(i)));
    }
}

}  // namespace

engine::GameObject* AddEggWorld(engine::Engine& engine) {
    AddCameraAndLight(engine);
    AddBackdrop(engine);
    AddAmbientEffects(engine);
    engine::GameObject* wrapper = engine.CreateObject(DragonEggSpawner::_DRAGON_EGG_WRAPPER);
    wrapper->transform().setLocalPosition(kWrapperPosition);
    return wrapper;
}

engine::ParticleSystem* AddExplosion(engine::Engine& engine) {
    engine::GameObject* obj = engine.CreateObject("EggExplosion");
    obj->transform().setLocalPosition(kWrapperPosition + Vec3{0, 0.5f * templates::kModelScale, 0});
    auto* burst = obj->AddComponent<engine::ParticleSystem>();
    burst->playOnAwake = false;
    burst->looping = false;
    burst->duration = 0.2f;
    burst->rateOverTime = 0;
    burst->bursts = {{0, 80}};
    burst->shape = engine::ParticleShape::Sphere;
    burst->shapeRadius = 0.35f;
    burst->startLifetime = {0.5f, 1.1f};
    burst->startSpeed = {2.0f, 5.0f};
    burst->startSize = {0.06f, 0.16f};
    burst->gravityModifier = 0.4f;
    burst->endSizeFactor = 0.3f;
    burst->endAlphaFactor = 0;
    return burst;
}

}  // namespace scenes
