#pragma once
// The rise of one floating tap label: up the canvas a little faster every step, drifting to one side, until
// it passes the top of the canvas and removes itself. It runs on the label, so a label outlives the egg
// whose last tap made it.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {
class GameObject;
}

class PlusTextFly : public engine::Component {
public:
    static constexpr int kLastStep = 100;
    static constexpr float kStepSeconds = 0.01f;

    // Starts the rise under `canvasParent`; the first step is taken at once.
    void Fly(engine::GameObject* canvasParent);

private:
    engine::Routine PlusTextFlyRoutine(engine::Ref<engine::GameObject> canvasParent);
};
