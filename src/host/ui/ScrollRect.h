#pragma once

#include "host/math/Rect.h"
#include "host/object/Component.h"
#include "host/ui/PointerEventData.h"
#include "host/ui/UiEvent.h"

namespace host {

class RectTransform;

// A view over a content rect larger than its viewport (its own rect when viewport is unset).
// A drag moves the content along the allowed axes, kept inside the viewport. A drag whose first
// movement is mostly along an axis it does not scroll goes to the nearest drag handler above.
// normalizedPosition: 0 at the left / bottom end, 1 at the right / top end.
class ScrollRect : public Component, public DragHandler {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    bool horizontal = false;
    bool vertical = true;
    UiEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);
    void SetHorizontalNormalizedPosition(float x);
    // Moves the content by a delta in canvas units (what a drag does).
    void ScrollBy(Vector2 delta);
    bool isDragging() const { return m_Dragging; }

    bool AcceptsDrag(Vector2 firstDelta) const override;
    void OnBeginDrag(const PointerEventData&) override { m_Dragging = true; }
    void OnDrag(const PointerEventData& data) override { ScrollBy(data.delta); }
    void OnEndDrag(const PointerEventData&) override { m_Dragging = false; }

private:
    RectTransform& View() const;
    // The view's and the content's rects, read once per call (a fitted content's rect asks
    // every row), and how far the content can move along each axis (0 when it fits).
    struct Geometry {
        Rect view;
        Rect inner;
        Vector2 slack;
    };
    Geometry Measure() const;
    static Vector2 Normalized(const Geometry& geometry);
    void MoveTo(const Geometry& geometry, Vector2 position);
    bool m_Dragging = false;
};

}  // namespace host
