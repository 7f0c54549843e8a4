#pragma once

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

    bool HandlesClick() const override { return pointerClick.listenerCount() > 0; }
    bool AcceptsDrag(Vector2) const override {
        return beginDrag.listenerCount() + drag.listenerCount() + endDrag.listenerCount() > 0;
    }
    void OnPointerClick(const PointerEventData& data) override { pointerClick.Invoke(data); }
    void OnBeginDrag(const PointerEventData& data) override { beginDrag.Invoke(data); }
    void OnDrag(const PointerEventData& data) override { drag.Invoke(data); }
    void OnEndDrag(const PointerEventData& data) override { endDrag.Invoke(data); }
};

}  // namespace host
