/*
 * Turns pointer events into clicks and a tint on the target graphic. The pointer handlers only
 * record the press, and LateUpdate picks the colour from it.
 */
#include "platform/engine/ui/Button.h"

#include "platform/engine/GameObject.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (isActiveAndEnabled() && interactable) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEventData&) { pressed_ = interactable; }
void Button::OnPointerUp(const PointerEventData&) { pressed_ = false; }

void Button::Start() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Button::LateUpdate() {
    // Otherwise a button made non-interactable mid-press would look pressed once interactable
    // again.
    if (!interactable) pressed_ = false;
    tint(!interactable ? colors.disabledColor : pressed_ ? colors.pressedColor : colors.normalColor);
}

void Button::OnDisable() {
    pressed_ = false;
    tint(Color::white());
}

void Button::tint(Color c) {
    if (Graphic* g = targetGraphic.get()) g->transitionTint = c;
}

}  // namespace engine
