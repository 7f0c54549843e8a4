/*
 * Passes a click to the listeners, then the bindings, if interactable.
 */
#include "host/ui/Button.h"

namespace host {

void Button::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    onClick.Invoke();
    InvokeAll(onClickBindings);
}

}  // namespace host
