#pragma once

#include "host/ui/ScrollRect.h"

namespace quintet {

class BottomTabController;
class ScrollSnap;

// The swipe view over the bar's pages. A drag moves the page with the pointer; at its end a
// move far enough selects the neighbouring tab, else the page snaps back. Drags along the axis
// it does not scroll go to the views above it.
class ScrollRectEx : public host::ScrollRect {
public:
    void OnBeginDrag(const host::PointerEventData& data) override;
    void OnDrag(const host::PointerEventData& data) override;
    void OnEndDrag(const host::PointerEventData& data) override;

    bool routeToParent = false;
    bool isSelected = false;
    float pointer_x = 0.0f;
    float contentDragStartX = 0.0f;
    BottomTabController* btc = nullptr;
    ScrollSnap* scrSnap = nullptr;

private:
    // A page beyond this far from the view's centre counts as swiped.
    static constexpr float kSwipeDistance = 0.7f;
    float m_ContentStartAnchorX = 0.0f;
};

}  // namespace quintet
