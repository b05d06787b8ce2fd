#include "gameplay/PlusTextFly.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ui/RectTransform.h"

void PlusTextFly::Fly(engine::GameObject* canvasParent) { StartCoroutine(PlusTextFlyRoutine(canvasParent)); }

engine::Routine PlusTextFly::PlusTextFlyRoutine(engine::Ref<engine::GameObject> canvasParent) {
    if (!canvasParent) co_return;
    // The canvas's rect is in its own units and the label moves in world units: the top is compared in world
    // units, so that a scaled canvas still ends the rise at the top of the screen.
    const engine::Transform& canvas = canvasParent->transform();
    const float canvasHalfHeight = engine::LocalRectOf(*canvasParent).height * 0.5f * canvas.lossyScale().y;
    const float canvasY = canvas.position().y;
    const int direction = engine::Random::Range(0, 2) == 0 ? -1 : 1;
    const int multiplier = engine::Random::Range(1, 10);
    for (int i = 0; i <= kLastStep; ++i) {
        const int drift = engine::Random::Range(1, 3) * direction * multiplier;
        const engine::Vec3 p = transform().position();
        const float y = p.y + 6 + float(i);
        transform().setPosition({p.x + drift, y, 0});
        if (y > canvasY + canvasHalfHeight) {
            engine().Destroy(&gameObject());
            co_return;
        }
        co_await engine::WaitForSeconds{kStepSeconds};
    }
}
