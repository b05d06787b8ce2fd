/*
 * Smooths random intensities with a running sum over a queue, so the cost does not grow with the
 * window.
 */
#include "effects/LightFlicker.h"

#include "platform/engine/Random.h"
#include "platform/engine/scene3d/Light.h"

void LightFlicker::Awake() {
    light = GetComponent<engine::Light>();
    if (!light) return;
    maxIntensity = light->intensity;
    minIntensity = maxIntensity * intensityFactor;
}

void LightFlicker::Start() { smoothQueue.clear(); }

void LightFlicker::Update() {
    if (!light) return;
    // Makes room for the new draw: with smoothing 20, 19 samples stay. Even at 0 the queue just
    // empties, so the divisor below is at least 1.
    while (!smoothQueue.empty() && int(smoothQueue.size()) >= smoothing) {
        lastSum -= smoothQueue.front();
        smoothQueue.pop_front();
    }
    const float sample = engine::Random::Range(minIntensity, maxIntensity);
    smoothQueue.push_back(sample);
    lastSum += sample;
    light->intensity = lastSum / float(smoothQueue.size());
}

void LightFlicker::Reset() {
    smoothQueue.clear();
    lastSum = 0;
}
