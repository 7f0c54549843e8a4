/*
 * Turns presses and drags into a value: the pointer handlers pass the screen position to
 * SetFromScreen, which maps it along the rect's width, and every change ends in Apply.
 */
#include "host/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "host/object/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"

namespace host {

void Slider::SetValue(float value) { Apply(value, true); }
void Slider::SetValueWithoutNotify(float value) { Apply(value, false); }

float Slider::normalizedValue() const {
    return maxValue > minValue ? (m_Value - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::Apply(float value, bool notify) {
    // std::clamp needs ordered bounds, so they are sorted in case minValue exceeds maxValue.
    value = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) value = std::round(value);
    const bool changed = value != m_Value;
    // Stored before notifying, so a listener that calls value() reads the new one.
    m_Value = value;
    if (changed && notify) {
        onValueChanged.Invoke(value);
        InvokeAll(onValueChangedBindings);
    }
}

void Slider::SetFromScreen(Vector2 screen) {
    auto* rect = GetComponent<RectTransform>();
    Canvas* canvas = rect != nullptr ? rect->rootCanvas() : nullptr;
    if (rect == nullptr || canvas == nullptr || !IsInteractable()) return;
    const Rect r = rect->canvasRect();
    if (r.width <= 0.0f) return;
    const float t = std::clamp((canvas->ScreenToCanvas(screen).x - r.x) / r.width, 0.0f, 1.0f);
    // With a range of 10 to 20, a press a quarter along gives 12.5, which Apply rounds to 13 under
    // wholeNumbers.
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::OnPointerDown(const PointerEventData& data) { SetFromScreen(data.position); }
void Slider::OnBeginDrag(const PointerEventData& data) { SetFromScreen(data.position); }
void Slider::OnDrag(const PointerEventData& data) { SetFromScreen(data.position); }

}  // namespace host
