#include "effects/SmothMoving.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void SmothMoving::Start() { startPos = transform().position(); }

void SmothMoving::Update() {
    engine::Transform& t = transform();
    // Along its own axis, as turned (its scale does not lengthen the step).
    t.setPosition(t.position() + t.rotation() * engine::Vec3{-moveLeftStep * engine::Time::deltaTime(), 0, 0});
    const engine::Vec3 p = t.position();
    if (p.x < leftBoundTeleport) t.setPosition({leftBoundTeleportPositoin, p.y, p.z});
}
