/*
 * Keeps one number inside a range and mirrors it into the anchors of a fill and a handle. Value
 * changes go through set(), which clamps, redraws and then optionally notifies. A press starts a
 * drag, Update() continues it while the pointer is held, and both turn the pointer position into a
 * fraction that goes back through set().
 */
#include "platform/engine/ui/Slider.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Image.h"

namespace engine {

float Slider::clampValue(float v) const {
    if (v < min_)
        v = min_;
    else if (v > max_)
        v = max_;
    // Rounding comes after clamping, so with whole numbers on and a range of 0 to 10, 12.7 becomes
    // 10 and 3.6 becomes 4.
    return whole_ ? std::round(v) : v;
}

void Slider::set(float v, bool notify) {
    float next = clampValue(v);
    // Compares the clamped value, so dragging on past an end neither redraws nor notifies again.
    if (next == value_) return;
    value_ = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::setMinValue(float v) {
    if (v == min_) return;
    min_ = v;
    set(value_, true);
    // set() returns early when the value still fits, yet its fraction has moved: 5 in 0 to 10 sits
    // at 0.5, and at 0.25 once the maximum is 20.
    UpdateVisuals();
}

void Slider::setMaxValue(float v) {
    if (v == max_) return;
    max_ = v;
    set(value_, true);
    UpdateVisuals();
}

void Slider::setWholeNumbers(bool v) {
    if (v == whole_) return;
    whole_ = v;
    set(value_, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (std::fabs(max_ - min_) < 1e-6f) return 0;
    return Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::setNormalizedValue(float t) { setValue(Lerp(min_, max_, Clamp01(t))); }

bool Slider::reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

int Slider::axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    auto along = [&](Vec2 v, float x) { return axis() == 0 ? Vec2{x, v.y} : Vec2{v.x, x}; };
    if (RectTransform* fill = fillRect.get()) {
        Vec2 lo{0, 0}, hi{1, 1};
        auto* image = fill->GetComponent<Image>();
        // A filled image keeps anchors 0 to 1 and shows the value by fillAmount alone. Otherwise
        // the anchors stretch: at 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
        if (image && image->type == ImageType::Filled) {
            image->fillAmount = t;
        } else if (reversed()) {
            lo = along(lo, 1 - t);
        } else {
            hi = along(hi, t);
        }
        if (fill->anchorMin() != lo) fill->setAnchorMin(lo);
        if (fill->anchorMax() != hi) fill->setAnchorMax(hi);
    }
    if (RectTransform* handle = handleRect.get()) {
        float at = reversed() ? 1 - t : t;
        // Both anchors meet at the same fraction along the axis, so the handle moves without
        // stretching.
        Vec2 lo = along({0, 0}, at), hi = along({1, 1}, at);
        if (handle->anchorMin() != lo) handle->setAnchorMin(lo);
        if (handle->anchorMax() != hi) handle->setAnchorMax(hi);
    }
}

void Slider::OnPointerDown(const PointerEventData& data) {
    if (!interactable || !isActiveAndEnabled()) return;
    dragging_ = true;
    followPointer(data.position);
}

void Slider::Update() {
    const InputState& input = engine().input();
    // Turning interactable off also ends the drag, so turning it on again needs a new press.
    if (!input.pointerHeld || !interactable) {
        dragging_ = false;
        return;
    }
    // Only the press that began on this slider drags it; a press elsewhere is another control's.
    if (dragging_) followPointer(input.pointerPosition);
}

// Measured over the fill's parent (the fill area), or the slider itself when it has no fill.
void Slider::followPointer(Vec2 p) {
    RectTransform* area = nullptr;
    if (RectTransform* fill = fillRect.get(); fill && fill->transform().parent())
        area = fill->transform().parent()->gameObject().GetComponent<RectTransform>();
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    Rect r = area->GetScreenRect();
    // Screen y grows downwards, so height is measured from the bottom edge: top 100, height 200
    // and pointer y 150 give (300 - 150) / 200 = 0.75.
    float t = axis() == 0 ? (r.width > 0 ? (p.x - r.x) / r.width : 0)
                          : (r.height > 0 ? (r.y + r.height - p.y) / r.height : 0);
    setNormalizedValue(reversed() ? 1 - t : t);
}

}  // namespace engine
