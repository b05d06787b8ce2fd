/*
 * Turns an object's name into the screen point a tap should hit. The name is resolved to a live
 * object, which is then placed either by its canvas rect or, failing that, by projecting a world
 * point through the main camera. Each stage reports failure as an empty optional that passes
 * straight up to the caller.
 */
#include "platform/engine/LocateOnScreen.h"

#include "platform/engine/Engine.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/scene3d/Camera.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {
namespace {

GameObject* FindLive(Engine& engine, const std::string& name) {
    for (auto& o : engine.objects())
        if (o->activeInHierarchy() && !o->destroyPending() && o->name() == name) return o.get();
    return nullptr;
}

std::optional<Bounds> ColliderBounds(GameObject& obj) {
    std::vector<Collider*> colliders;
    for (Collider* c : obj.GetComponents<Collider>())
        if (c->isActiveAndEnabled()) colliders.push_back(c);
    // Descendants count only when the object has no enabled collider of its own.
    if (colliders.empty())
        for (Collider* c : obj.GetComponentsInChildren<Collider>())
            if (c->isActiveAndEnabled()) colliders.push_back(c);
    if (colliders.empty()) return std::nullopt;
    // Seeded from a real collider, since starting from a default box could pull the centre towards
    // it.
    Bounds b = colliders.front()->bounds();
    for (size_t i = 1; i < colliders.size(); ++i) b.Encapsulate(colliders[i]->bounds());
    return b;
}

}  // namespace

std::optional<Rect> ScreenRectOf(GameObject& obj) {
    // A rect transform without a canvas falls through to projection.
    if (auto* rt = obj.GetComponent<RectTransform>(); rt && rt->canvas()) return rt->GetScreenRect();
    return std::nullopt;
}

std::optional<Vec2> ProjectedPointOf(Engine& engine, GameObject& obj) {
    if (ScreenRectOf(obj)) return std::nullopt;
    Camera* cam = Camera::main(engine);
    if (!cam) return std::nullopt;
    auto bounds = ColliderBounds(obj);
    Vec3 s = cam->WorldToScreenPoint(bounds ? bounds->center : obj.transform().position());
    // Nearer than the near plane, or behind the camera, the projected x and y mark nothing
    // visible.
    if (s.z < cam->nearClipPlane) return std::nullopt;
    return Vec2{s.x, s.y};
}

std::optional<Vec2> ScreenPointOf(Engine& engine, GameObject& obj) {
    if (auto rect = ScreenRectOf(obj)) return rect->center();
    return ProjectedPointOf(engine, obj);
}

std::optional<Vec2> LocateOnScreen(Engine& engine, const std::string& name) {
    GameObject* obj = FindLive(engine, name);
    return obj ? ScreenPointOf(engine, *obj) : std::nullopt;
}

void InstallLocateOnScreen(Engine& engine) {
    // The engine is captured by reference, so the callback must not be called after it is gone.
    engine.application().locateOnScreen = [&engine](const std::string& name) { return LocateOnScreen(engine, name); };
}

}  // namespace engine
