/*
 * Finds the nearest collider along a ray by asking each active one in the registry in turn, then
 * fills in the hit with its point, body and transform.
 */
#include "platform/engine/physics/Physics.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Rigidbody.h"

namespace engine {

GameObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

bool Physics::Raycast(Engine& engine, const Ray& ray, RaycastHit* hit, float maxDistance) {
    Collider* nearest = nullptr;
    float best = maxDistance;
    Vec3 bestNormal;
    for (Collider* c : ComponentRegistry<Collider>::Of(engine).items()) {
        if (!c->isActiveAndEnabled()) continue;
        float t;
        Vec3 n;
        // Passing `best` as the limit lets later shapes reject farther hits early. `!nearest`
        // admits a first hit at exactly maxDistance, while the strict comparison keeps the earlier
        // collider on a tie.
        if (c->Raycast(ray, best, &t, &n) && (!nearest || t < best)) {
            nearest = c;
            best = t;
            bestNormal = n;
        }
    }
    if (!nearest) return false;
    // `hit` may be null, and a miss leaves it untouched.
    if (hit) {
        hit->collider = nearest;
        hit->distance = best;
        hit->point = ray.GetPoint(best);
        hit->normal = bestNormal;
        hit->rigidbody = nearest->attachedRigidbody();
        hit->transform = hit->rigidbody ? &hit->rigidbody->transform() : &nearest->transform();
    }
    return true;
}

bool Physics::Raycast(const Ray& ray, RaycastHit* hit, float maxDistance) {
    Engine* e = Engine::Current();
    return e && Raycast(*e, ray, hit, maxDistance);
}

}  // namespace engine
