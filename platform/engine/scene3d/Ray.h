#pragma once
// A half line in world space: picking rays from the camera and the ray casts of Physics.
#include "platform/engine/Math.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction = Vec3::forward();  // unit length

    Ray() = default;
    Ray(Vec3 o, Vec3 d) : origin(o), direction(Normalize(d)) {}
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
