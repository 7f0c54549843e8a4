#pragma once

#include <functional>

#include "host/ui/EventBindings.h"
#include "host/ui/PointerEventData.h"
#include "host/ui/Selectable.h"
#include "host/ui/UiEvent.h"

namespace host {

// A clickable widget. Code binds a listener with an int argument through
// AddListener(listener, argument); a template sets its bindings.
class Button : public Selectable, public PointerClickHandler {
public:
    UiEvent<> onClick;
    // Set by a template; called after the listeners.
    EventBindings onClickBindings;

    void AddListener(std::function<void(int)> listener, int argument) {
        onClick.AddListener([listener = std::move(listener), argument] { listener(argument); });
    }
    void OnPointerClick(const PointerEventData&) override;
};

}  // namespace host
