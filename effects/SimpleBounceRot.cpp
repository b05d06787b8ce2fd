#include "effects/SimpleBounceRot.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void SimpleBounceRot::Update() {
    const float degrees = std::sin(float(engine::Time::timeAsDouble() * timeAdjust)) * (rotSpeed * 10.0f);
    transform().setRotation(engine::Quat::AngleAxis(degrees, engine::Vec3::up()));
}
