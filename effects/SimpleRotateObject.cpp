/*
 * Adds a small turn each frame, scaled by frame time so the speed does not depend on frame rate.
 */
#include "effects/SimpleRotateObject.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void SimpleRotateObject::Update() {
    using engine::Vec3;
    if (!X && !Y && !Z) return;
    const Vec3 axis = X ? Vec3::right() : (Y ? Vec3::up() : Vec3::forward());
    const float degrees = degreesPerSecond * engine::Time::deltaTime() * (reverse ? -1.0f : 1.0f);
    // Multiplying on the right turns about the object's own axis, not its parent's.
    transform().setLocalRotation(transform().localRotation() * engine::Quat::AngleAxis(degrees, axis));
}
