#pragma once
// A perspective camera. Left-handed like the rest of the engine: it looks along its +z, +y is up and +x
// right. Screen points are pixels of Application's screen size, origin top left, y down.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/scene3d/Ray.h"

namespace engine {

// The numbers that take world points to one screen; made once a frame by whoever projects many points.
struct CameraView {
    Mat4 worldToView;  // rigid: the camera's scale is ignored
    Vec3 position;
    Quat rotation;
    float focalPx = 1;  // pixels per unit of x/z (and y/z) at the screen
    float centerX = 0, centerY = 0;
    float nearClip = 0.3f, farClip = 1000;
    int width = 0, height = 0;

    Vec3 ToView(Vec3 world) const { return worldToView.MultiplyPoint3x4(world); }
    // A view-space point in front of the camera (z > 0) to screen pixels.
    Vec2 Project(Vec3 view) const { return {centerX + view.x / view.z * focalPx, centerY - view.y / view.z * focalPx}; }
};

class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor{0.53f, 0.78f, 0.95f, 1};
    // Camera::main picks the first active, enabled camera with this set, in the order they woke up.
    bool isMainCamera = true;

    static Camera* main();  // of Engine::Current()
    static Camera* main(Engine& engine);

    float aspect() const;
    CameraView view(int screenWidth, int screenHeight) const;
    CameraView view() const;  // at Application's screen size

    // The ray from the near plane through a screen point.
    Ray ScreenPointToRay(Vec2 screenPx) const;
    // x, y in screen pixels; z is the distance in front of the camera along its forward axis (negative
    // behind it, where x and y mean nothing).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // The inverse: screen pixels and a distance in front of the camera to a world point.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine
