/*
 * Casts through the main camera, looked up afresh on each call, so no camera is held from one tap
 * to the next.
 */
#include "gameplay/TapRay.h"

#include "platform/engine/physics/Physics.h"
#include "platform/engine/scene3d/Camera.h"

engine::GameObject* TapRay::FirstHit(engine::Vec2 screenPoint) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(screenPoint), &hit)) return nullptr;
    return hit.gameObject();
}
