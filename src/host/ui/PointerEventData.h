#pragma once

#include "host/math/Vector.h"

namespace host {

class GameObject;

// One pointer's press as the event system hands it to handlers. Positions are in screen
// pixels; delta is the move since the last event, in canvas units.
struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    GameObject* pointerPress = nullptr;  // the object whose click handler took the press
    GameObject* hit = nullptr;           // the graphic hit at the press
};

// Components on the hit object (or the nearest ancestor that has one) that take clicks.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual bool HandlesClick() const { return true; }
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

// Components that take drags. The event system gives a drag to the nearest one above the hit
// that accepts its first movement (a horizontal scroll view passes vertical drags upward).
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual bool AcceptsDrag(Vector2 /*firstDelta*/) const { return true; }
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
    virtual void OnDrag(const PointerEventData& data) = 0;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

// Told when a pointer goes down on it (sliders jump to the press).
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

}  // namespace host
