#pragma once

#include "host/ui/PointerEventData.h"
#include "host/ui/Selectable.h"
#include "host/ui/EventBindings.h"
#include "host/ui/UiEvent.h"

namespace host {

// A value between minValue and maxValue, set by dragging along its rect's width.
class Slider : public Selectable, public DragHandler, public PointerDownHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;
    // Set by a template; called after the listeners.
    EventBindings onValueChangedBindings;

    float value() const { return m_Value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;

    void OnPointerDown(const PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData&) override {}

private:
    void Apply(float value, bool notify);
    void SetFromScreen(Vector2 screen);
    float m_Value = 0.0f;
};

}  // namespace host
