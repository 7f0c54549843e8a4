/*
 * Both setters share one routine that updates state and check mark, then notifies if asked.
 */
#include "host/ui/Toggle.h"

#include "host/object/GameObject.h"

namespace host {

void Toggle::SetIsOn(bool on) { Apply(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Apply(on, false); }

void Toggle::Apply(bool on, bool notify) {
    const bool changed = on != m_IsOn;
    // Stored before the callbacks, so a listener reading isOn() gets the new value.
    m_IsOn = on;
    if (graphicOn != nullptr) graphicOn->SetActive(on);
    if (changed && notify) {
        onValueChanged.Invoke(on);
        InvokeAll(onValueChangedBindings);
    }
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!m_IsOn);
}

}  // namespace host
