/*
 * Registers cameras with their engine and converts between world space and screen pixels. Each
 * conversion builds a fresh CameraView from the current transform and screen size, then works in
 * view space, where z is depth. Screen y runs down and view y up, hence the flipped sign of y.
 */
#include "platform/engine/scene3d/Camera.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"

namespace engine {

Camera* Camera::main() {
    Engine* e = Engine::Current();
    return e ? main(*e) : nullptr;
}

Camera* Camera::main(Engine& engine) {
    for (Camera* c : ComponentRegistry<Camera>::Of(engine).items())
        if (c->isMainCamera && c->isActiveAndEnabled() && !c->gameObject().destroyPending()) return c;
    return nullptr;
}

void Camera::Awake() { ComponentRegistry<Camera>::Of(engine()).Add(this); }
void Camera::OnDestroy() { ComponentRegistry<Camera>::Of(engine()).Remove(this); }

float Camera::aspect() const {
    const Application& app = engine().application();
    return app.screenHeight > 0 ? float(app.screenWidth) / float(app.screenHeight) : 1.0f;
}

CameraView Camera::view(int w, int h) const {
    CameraView v;
    v.position = transform().position();
    v.rotation = transform().rotation();
    // Unit scale keeps the matrix rigid, so view-space depths stay in world units.
    v.worldToView = Mat4::TRS(v.position, v.rotation, Vec3::one()).InverseAffine();
    // The clamp keeps the tangent above zero and finite. At 60 degrees and height 1080, focalPx is
    // 540 / tan(30°), about 935.
    float halfFov = Clamp(fieldOfView, 1e-3f, 179.0f) * 0.5f * kDeg2Rad;
    v.focalPx = 0.5f * float(h) / std::tan(halfFov);
    v.centerX = 0.5f * float(w);
    v.centerY = 0.5f * float(h);
    v.nearClip = nearClipPlane;
    v.farClip = farClipPlane;
    v.width = w;
    v.height = h;
    return v;
}

CameraView Camera::view() const {
    const Application& app = engine().application();
    return view(app.screenWidth, app.screenHeight);
}

Ray Camera::ScreenPointToRay(Vec2 p) const {
    CameraView v = view();
    Vec3 dirView{(p.x - v.centerX) / v.focalPx, (v.centerY - p.y) / v.focalPx, 1.0f};
    // dirView has z = 1, so multiplying by nearClip lands exactly on the near plane. Distances
    // along the ray therefore start there, not at the camera.
    Vec3 origin = v.position + v.rotation * (dirView * v.nearClip);
    return Ray(origin, v.rotation * dirView);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    CameraView v = view();
    Vec3 p = v.ToView(world);
    // A point in the camera's own plane has no projection, so the screen centre with depth 0
    // stands in for a division by zero.
    if (std::fabs(p.z) < 1e-12f) return {v.centerX, v.centerY, 0};
    Vec2 s = v.Project(p);
    return {s.x, s.y, p.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
    CameraView v = view();
    Vec3 p{(s.x - v.centerX) / v.focalPx * s.z, (v.centerY - s.y) / v.focalPx * s.z, s.z};
    return v.position + v.rotation * p;
}

}  // namespace engine
