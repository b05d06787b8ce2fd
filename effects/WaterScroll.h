#pragma once
// Scrolls the two texture layers of its renderer's material ("_MainTex", "_MainTex2") with time, and when
// Tiling is set makes their vertical tiling breathe. The renderer gets a material of its own for it.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class MeshRenderer;
}

class WaterScroll : public engine::Component {
public:
    float scrollSpeed = 0.5f, scrollSpeedY = 0.5f;    // the first layer's offset, a second
    float scrollSpeed2 = 0.5f, scrollSpeedY2 = 0.5f;  // the second layer's
    bool Tiling = false;
    float amplitudeY = 5.0f;  // angular speed of the first layer's tiling wave
    float index = 0;          // the wave's time
    float amplitudeY2 = 5.0f;
    float max = 0.5f;  // with 0.5 the vertical tiling swings between 0.97 and 0.94
    engine::Ref<engine::MeshRenderer> rend;

    void Start() override;
    void Update() override;
};
