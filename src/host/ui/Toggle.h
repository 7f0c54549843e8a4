#pragma once

#include "host/ui/PointerEventData.h"
#include "host/ui/Selectable.h"
#include "host/ui/EventBindings.h"
#include "host/ui/UiEvent.h"

namespace host {

class GameObject;

// An on/off widget; a click flips it. The check mark object (when set) is active while on.
class Toggle : public Selectable, public PointerClickHandler {
public:
    UiEvent<bool> onValueChanged;
    // Set by a template; called after the listeners.
    EventBindings onValueChangedBindings;
    GameObject* graphicOn = nullptr;

    bool isOn() const { return m_IsOn; }
    // Notifies only on a change.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void OnPointerClick(const PointerEventData&) override;

private:
    void Apply(bool on, bool notify);
    bool m_IsOn = false;
};

}  // namespace host
