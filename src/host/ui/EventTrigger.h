#pragma once

#include "host/ui/EventBindings.h"
#include "host/ui/PointerEventData.h"
#include "host/ui/UiEvent.h"
#include "host/object/Component.h"

namespace host {

// Listeners for the pointer events of its object: click, begin drag, drag, end drag. It takes
// clicks only when it has a click listener and drags only when it has a drag listener.
class EventTrigger : public Component, public PointerClickHandler, public DragHandler {
public:
    UiEvent<const PointerEventData&> pointerClick;
    UiEvent<const PointerEventData&> beginDrag;
    UiEvent<const PointerEventData&> drag;
    UiEvent<const PointerEventData&> endDrag;
    // Set by a template; called after the listeners of the same event.
    EventBindings pointerClickBindings;
    EventBindings beginDragBindings;
    EventBindings dragBindings;
    EventBindings endDragBindings;

    bool HandlesClick() const override { return pointerClick.listenerCount() + pointerClickBindings.size() > 0; }
    bool AcceptsDrag(Vector2) const override {
        return beginDrag.listenerCount() + drag.listenerCount() + endDrag.listenerCount() + beginDragBindings.size() +
                   dragBindings.size() + endDragBindings.size() >
               0;
    }
    void OnPointerClick(const PointerEventData& data) override {
        pointerClick.Invoke(data);
        InvokeAll(pointerClickBindings);
    }
    void OnBeginDrag(const PointerEventData& data) override {
        beginDrag.Invoke(data);
        InvokeAll(beginDragBindings);
    }
    void OnDrag(const PointerEventData& data) override {
        drag.Invoke(data);
        InvokeAll(dragBindings);
    }
    void OnEndDrag(const PointerEventData& data) override {
        endDrag.Invoke(data);
        InvokeAll(endDragBindings);
    }
};

}  // namespace host
