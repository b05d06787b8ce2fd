#include "scenes/AmbientSetup.h"

#include <cmath>

#include "effects/CamCullDissolve.h"
#include "effects/FloatingSway.h"
#include "effects/ScreenShot.h"
#include "effects/SimpleBounceRot.h"
#include "effects/SimpleRotateObject.h"
#include "effects/SmothMoving.h"
#include "effects/WaterScroll.h"
#include "platform/engine/scene3d/MeshRenderer.h"
#include "scenes/EggWorld.h"
#include "scenes/art/Backdrop.h"
#include "scenes/art/Decorations.h"

namespace scenes {
namespace {

using engine::Vec3;

// The camera's half view across, at a depth: a portrait 60-degree view is about 0.33 of the depth each side.
float HalfViewWidth(float depthFromCamera) { return 0.33f * depthFromCamera; }

engine::GameObject* AddModel(engine::Engine& engine, const char* name, engine::MeshPtr mesh, Vec3 position,
                             engine::Transform* parent = nullptr) {
    engine::GameObject* obj = engine.CreateObject(name, parent);
    obj->transform().setLocalPosition(position);
    obj->AddComponent<engine::MeshRenderer>(std::move(mesh));
    return obj;
}

// Near things the camera passes on its way to the shop dissolve rather than fill the screen.
void DissolveNearCamera(engine::GameObject& obj, engine::GameObject* camera) {
    auto* renderer = obj.GetComponent<engine::MeshRenderer>();
    if (!renderer || !camera) return;
    auto material = std::make_shared<engine::Material>("CamCullDissolve");
    material->SetFloat("_DissolveRadius", 1.2f);
    renderer->sharedMaterial = material;
    obj.AddComponent<CamCullDissolve>()->m_objectToTrack = camera;
}

void AddPalms(engine::Engine& engine, engine::GameObject* camera) {
    int k = 0;
    for (const art::PalmSpot& spot : art::IslandPalms()) {
        // The holder rocks (which replaces its turn); the model below it keeps its own.
        engine::GameObject* holder = engine.CreateObject("Palm");
        holder->transform().setLocalPosition(kWrapperPosition + spot.position);
        auto* rock = holder->AddComponent<SimpleBounceRot>();
        rock->rotSpeed = 0.25f;                      // ±2.5 degrees
        rock->timeAdjust = k++ == 0 ? 0.7f : 0.85f;  // out of step with each other
        engine::GameObject* model = AddModel(engine, "PalmModel", spot.mesh, {}, &holder->transform());
        model->transform().setLocalRotation(engine::Quat::AngleAxis(spot.yawDegrees, Vec3::up()));
        DissolveNearCamera(*model, camera);
    }
}

void AddDriftingClouds(engine::Engine& engine) {
    int k = 0;
    for (const auto& obj : engine.objects()) {
        if (obj->name() != "Cloud") continue;
        const Vec3 at = obj->transform().position();
        // Off screen by a cloud's width before it wraps, whatever its depth.
        const float bound = HalfViewWidth(kCameraPosition.z - at.z) + 4.0f;
        // Moving, it is no part of the still backdrop.
        if (auto* renderer = obj->GetComponent<engine::MeshRenderer>()) renderer->isStatic = false;
        auto* drift = obj->AddComponent<SmothMoving>();
        drift->moveLeftStep = 0.05f + 0.02f * float(k++ % 3);
        drift->leftBoundTeleport = -bound;
        drift->leftBoundTeleportPositoin = bound;
    }
}

void AddSeaRipples(engine::Engine& engine) {
    engine::GameObject* sea = engine.Find("Sea");
    auto* renderer = sea ? sea->GetComponent<engine::MeshRenderer>() : nullptr;
    if (!renderer) return;
    auto material = std::make_shared<engine::Material>("Water");
    material->SetTexture("_MainTex", art::MakeRippleTexture(0));
    material->SetTexture("_MainTex2", art::MakeRippleTexture(1));
    renderer->sharedMaterial = material;
    // Its look moves, so it is no part of the still backdrop the window keeps.
    renderer->isStatic = false;
    // Slow and crossing: the two layers drift apart, so the light on the water keeps changing shape.
    auto* scroll = sea->AddComponent<WaterScroll>();
    scroll->scrollSpeed = 0.012f;
    scroll->scrollSpeedY = 0.008f;
    scroll->scrollSpeed2 = -0.009f;
    scroll->scrollSpeedY2 = 0.011f;
}

void AddBobbing(engine::Engine& engine) {
    const float water = kWrapperPosition.y + art::kWaterLevel;
    engine::GameObject* boat = AddModel(engine, "Boat", art::MakeBoatMesh(), {-3.4f, water, -9.5f});
    auto* sway = boat->AddComponent<FloatingSway>();
    sway->Y = true;
    sway->TravelDistance = 0.06f;
    auto* rock = boat->AddComponent<SimpleBounceRot>();
    rock->rotSpeed = 0.4f;
    rock->timeAdjust = 0.6f;

    engine::GameObject* buoy = AddModel(engine, "Buoy", art::MakeBuoyMesh(), {1.9f, water, -8.0f});
    auto* bob = buoy->AddComponent<FloatingSway>();
    bob->Y = true;
    bob->TravelDistance = 0.04f;
    bob->Speed = 1.4f;
}

void AddGulls(engine::Engine& engine) {
    engine::GameObject* flock = engine.CreateObject("Gulls");
    flock->transform().setLocalPosition({0.5f, 0.4f, -12});
    auto* circle = flock->AddComponent<SimpleRotateObject>();
    circle->Y = true;
    circle->degreesPerSecond = 12;
    const Vec3 places[] = {{3.0f, 0, 0}, {-2.4f, 0.5f, 1.0f}};
    for (Vec3 p : places) {
        engine::GameObject* gull = AddModel(engine, "Gull", art::MakeGullMesh(), p, &flock->transform());
        // Each flies along its circle: its heading is square to the line from the centre.
        const float heading = std::atan2(p.x, p.z) * engine::kRad2Deg + 90;
        gull->transform().setLocalRotation(engine::Quat::AngleAxis(heading, Vec3::up()));
        gull->transform().setLocalScale(Vec3::one() * 2.4f);
    }
}

}  // namespace

void AddAmbientEffects(engine::Engine& engine) {
    engine::GameObject* camera = engine.Find("Main Camera");
    AddPalms(engine, camera);
    if (engine::GameObject* island = engine.Find("Island")) DissolveNearCamera(*island, camera);
    AddDriftingClouds(engine);
    AddSeaRipples(engine);
    AddBobbing(engine);
    AddGulls(engine);
    // The sun does not shimmer: a light that changes shades every lit mesh anew each frame, so the window
    // could no longer keep the still backdrop drawn (LightFlicker stays for lamps that light little).
    engine.CreateObject("ScreenShot")->AddComponent<ScreenShot>()->screenShotButton = "PrintScreen";
}

}  // namespace scenes
