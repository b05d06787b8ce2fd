#pragma once
// A random flicker of the light on its own object: every frame a new intensity is drawn between a fraction
// of the light's own intensity and all of it, and the light shows the average of the last `smoothing` draws.
#include <deque>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Light;
}

class LightFlicker : public engine::Component {
public:
    float minIntensity = 0, maxIntensity = 0;  // from the light, when the component is created
    engine::Ref<engine::Light> light;
    float intensityFactor = 0.5f;  // the minimum as a fraction of the light's own intensity
    int smoothing = 20;            // samples averaged; at least 1
    std::deque<float> smoothQueue;
    float lastSum = 0;  // of the samples in the queue, kept as they come and go rather than summed again

    void Awake() override;
    void Start() override;
    void Update() override;

    // Forgets the samples: the next frame shows its own draw alone.
    void Reset();
};
