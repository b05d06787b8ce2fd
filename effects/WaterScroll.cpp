/*
 * Slides two texture layers at separate speeds by total time and, with Tiling on, also makes their
 * vertical scale swell and shrink.
 */
#include "effects/WaterScroll.h"

#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene3d/MeshRenderer.h"

namespace {

// Runs between max + 0.47 and 0.94: with max 0.2 it goes from 0.67 to 0.94 and back.
float TilingWave(float max, float phase) { return (max + 0.47f) + (0.47f - max) * std::fabs(std::sin(phase)); }

}  // namespace

void WaterScroll::Start() {
    rend = GetComponent<engine::MeshRenderer>();
    if (!rend) engine::Debug::LogError("WaterScroll: no renderer on " + gameObject().name());
}

void WaterScroll::Update() {
    if (!rend) return;
    engine::Material& m = *rend->material();
    // Offsets grow with time for ever; the sampler folds them, so only their fraction matters.
    const float t = float(engine::Time::timeAsDouble());
    if (m.HasProperty("_MainTex")) m.SetTextureOffset("_MainTex", {t * scrollSpeed, t * scrollSpeedY});
    if (m.HasProperty("_MainTex2")) m.SetTextureOffset("_MainTex2", {t * scrollSpeed2, t * scrollSpeedY2});
    if (!Tiling) return;
    // Advances only while Tiling is on, so the wave resumes where it paused instead of jumping.
    index += engine::Time::deltaTime();
    m.SetTextureScale("_MainTex", {2.0f, TilingWave(max, index * amplitudeY)});
    m.SetTextureScale("_MainTex2", {2.0f, TilingWave(max, index * amplitudeY2)});
}
