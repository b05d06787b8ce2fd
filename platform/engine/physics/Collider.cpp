/*
 * Keeps a collider in its engine's registry from Awake to OnDestroy, the list that
 * Physics::Raycast walks, and finds its body and scale.
 */
#include "platform/engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/physics/Rigidbody.h"

namespace engine {

// A subclass overriding either method must call this one too, or rays miss it or reach a dead
// pointer.
void Collider::Awake() { ComponentRegistry<Collider>::Of(engine()).Add(this); }
void Collider::OnDestroy() { ComponentRegistry<Collider>::Of(engine()).Remove(this); }

Rigidbody* Collider::attachedRigidbody() const {
    for (Transform* t = &transform(); t; t = t->parent())
        if (Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>()) return rb;
    return nullptr;
}

float Collider::maxAbsScale() const {
    Vec3 s = transform().lossyScale();
    return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

}  // namespace engine
