#pragma once
// Base of the UI elements that draw something and can take pointer presses: images, raw images, texts.
// A graphic needs a RectTransform for its rectangle; it adds one when it wakes and its object has none.
#include "platform/engine/ColorUtil.h"
#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Math.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {

class Graphic : public Component {
public:
    Color color = Color::white();
    // Takes pointer presses (even when fully transparent): the event system's raycast targets.
    bool raycastTarget = true;
    // Laid over `color` by a Button's transition; white means none.
    Color transitionTint = Color::white();

    // What the graphic is drawn with; empty: the plain UI material, which asks nothing of a mask.
    MaterialPtr material;

    Color drawColor() const { return Multiply(color, transitionTint); }
    // The material the UI pass draws with: `material`, unless a kind of graphic makes its own.
    virtual MaterialPtr materialForRendering() const { return material; }
    RectTransform* rectTransform() const { return gameObject().rectTransform(); }

    void Awake() override { RectTransform::Ensure(gameObject()); }
};

}  // namespace engine
