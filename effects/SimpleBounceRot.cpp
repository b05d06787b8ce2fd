#include "effects/SimpleBounceRot.h"

#include <cmath>

#include "persistence/GameSettings.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void SimpleBounceRot::Update() {
    // Reduced motion holds the swing's middle, the pose it starts from.
    if (GameSettings::Current().reducedMotion) {
        transform().setRotation(engine::Quat::identity());
        return;
    }
    const float degrees = std::sin(float(engine::Time::timeAsDouble() * timeAdjust)) * (rotSpeed * 10.0f);
    transform().setRotation(engine::Quat::AngleAxis(degrees, engine::Vec3::up()));
}
