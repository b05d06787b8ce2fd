#pragma once
// A push button: a click (see EventSystem) on it or on a raycast target below it calls onClick while the
// button is interactable and enabled. Its target graphic is tinted to show the state.
#include "platform/engine/Component.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/PointerEvents.h"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Button : public Component, public IPointerClickHandler, public IPointerDownHandler, public IPointerUpHandler {
public:
    UIEvent<> onClick;
    bool interactable = true;
    ColorBlock colors;
    // The graphic tinted by the state; the first graphic on the button's object when not set.
    Ref<Graphic> targetGraphic;

    void OnPointerClick(const PointerEventData& data) override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void tint(Color c);
    bool pressed_ = false;
};

}  // namespace engine
