#pragma once
// What the tween tests share: an engine stepped by whole frames, and an object to tween.
#include <cmath>

#include "platform/engine/Engine.h"

namespace tween_test {

constexpr float kFrame = 1.0f / 60;

inline void StepFrames(engine::Engine& e, int frames, float dt = kFrame) {
    for (int i = 0; i < frames; ++i) e.Step(dt);
}

inline engine::GameObject* ObjectAtScale(engine::Engine& e, float scale, const char* name = "Tweened") {
    engine::GameObject* o = e.CreateObject(name);
    o->transform().setLocalScale({scale, scale, scale});
    return o;
}

}  // namespace tween_test
