#pragma once
// A slider: a value between minValue and maxValue, shown by a fill rect (stretched, or a filled image's
// fillAmount) and a handle, both moved whenever the value changes. Every way of setting the value, the
// range or wholeNumbers clamps it into the range and calls onValueChanged when it changed. While
// interactable, a press on the slider sets the value from the pointer and dragging follows it.
#include "platform/engine/Component.h"
#include "platform/engine/ui/PointerEvents.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Component, public IPointerDownHandler {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    bool interactable = true;
    UIEvent<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return whole_; }
    float value() const { return value_; }
    float normalizedValue() const;
    void setMinValue(float v);
    void setMaxValue(float v);
    void setWholeNumbers(bool v);
    void setValue(float v) { set(v, true); }
    void setNormalizedValue(float t);
    void SetValueWithoutNotify(float v) { set(v, false); }

    // Moves the fill and the handle to the current value (set-up calls it after assigning them).
    void UpdateVisuals();

    void OnPointerDown(const PointerEventData& data) override;
    void Awake() override { UpdateVisuals(); }
    void Update() override;

private:
    void set(float v, bool notify);
    float clampValue(float v) const;
    void followPointer(Vec2 screenPx);
    bool reversed() const;
    int axis() const;

    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
    bool dragging_ = false;
};

}  // namespace engine
