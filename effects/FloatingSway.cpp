#include "effects/FloatingSway.h"

#include <algorithm>

#include "persistence/GameSettings.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

using engine::Vec3;

namespace {

bool HeldStill() { return GameSettings::Current().reducedMotion; }

}  // namespace

void FloatingSway::Start() {
    pointA = transform().position();
    // The Z flag is not read: z is where an object with neither X nor Y set moves.
    const Vec3 axis = X ? Vec3::right() : (Y ? Vec3::up() : Vec3::forward());
    pointB = pointA + axis * TravelDistance;
    StartCoroutine(Sway());
}

// With reduced motion asked for, the object waits where it stood at start, and sets off again from there
// when the setting is turned off.
engine::Routine FloatingSway::Sway() {
    for (;;) {
        if (HeldStill()) {
            transform().setPosition(pointA);
            co_await engine::NextFrame{};
            continue;
        }
        co_await MoveObject(transform(), pointA, pointB, kLegTime);
        if (HeldStill()) continue;
        co_await MoveObject(transform(), pointB, pointA, kLegTime);
    }
}

engine::Routine FloatingSway::MoveObject(engine::Transform& thisTransform, Vec3 startPos, Vec3 endPos, float time) {
    if (!Enabled) {
        // A leg that ended on the spot would hand straight back to the loop, which would never let the frame end.
        co_await engine::NextFrame{};
        co_return;
    }
    float i = 0;
    const float rate = Speed / time * 0.5f;
    while (i < 1.0f) {
        if (HeldStill()) co_return;  // the caller puts it back at rest
        i += engine::Time::deltaTime() * rate;
        thisTransform.setPosition(engine::Lerp(startPos, endPos, std::clamp(i, 0.0f, 1.0f)));
        co_await engine::NextFrame{};
    }
}
