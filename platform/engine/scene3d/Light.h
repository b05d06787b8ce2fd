#pragma once
// A directional light: it shines along its object's forward axis. The frame's 3D pass uses the first
// active, enabled light, or a soft light from above and behind the camera when the scene has none.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class Light : public Component {
public:
    Color color = Color::white();
    float intensity = 1;
    // Light that reaches every face, whatever its direction; the light's colour does not tint it.
    Color ambientColor{0.42f, 0.42f, 0.46f, 1};

    Vec3 direction() const { return transform().forward(); }

    // The light the 3D pass uses, or nullptr for the default one.
    static const Light* Find(Engine& engine);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine
