#pragma once
// The tap test of the egg and the dragon: a ray from the main camera through a screen point, unlimited in
// distance, and the object of the first collider it meets.
#include "platform/engine/Math.h"

namespace engine {
class GameObject;
}

struct TapRay {
    // nullptr when there is no main camera or the ray hits nothing.
    static engine::GameObject* FirstHit(engine::Vec2 screenPoint);
};
