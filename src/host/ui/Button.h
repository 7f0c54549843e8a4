#pragma once

#include <functional>

#include "host/ui/PointerEventData.h"
#include "host/ui/Selectable.h"
#include "host/ui/UiEvent.h"

namespace host {

// A clickable widget. A template binds a listener with an int argument through
// AddListener(listener, argument).
class Button : public Selectable, public PointerClickHandler {
public:
    UiEvent<> onClick;

    void AddListener(std::function<void(int)> listener, int argument) {
        onClick.AddListener([listener = std::move(listener), argument] { listener(argument); });
    }
    void OnPointerClick(const PointerEventData&) override;
};

}  // namespace host
