/*
 * Turns a horizontal drag over the current page into a change of tab. The begin handler raises the
 * full blocker and stores where the content stood, the drag handler moves the content by the
 * pointer's delta, and the end handler measures the result, puts the content back and selects
 * through the tab items. They must run in that order, since the end relies on the stored start and
 * on isSelected being cleared.
 */
#include "ui/tabbar/ScrollRectEx.h"

#include <cmath>

#include "host/object/GameObject.h"
#include "host/ui/RectTransform.h"
#include "ui/tabbar/BottomTabController.h"
#include "ui/tabbar/BottomTabItem.h"
#include "ui/tabbar/LayoutFixCellSize.h"
#include "ui/tabbar/MenuController.h"
#include "ui/tabbar/ScrollSnap.h"

namespace quintet {

namespace {

float WorldX(const host::Component& component) {
    const auto* rect = component.GetComponent<host::RectTransform>();
    return rect != nullptr ? rect->canvasRect().center().x : 0.0f;
}

}  // namespace

void ScrollRectEx::OnBeginDrag(const host::PointerEventData& data) {
    if (MenuController* menu = MenuController::Instance()) menu->ShowBlock(true);
    isSelected = false;
    routeToParent = false;
    contentDragStartX = content != nullptr ? WorldX(*content) : 0.0f;
    m_ContentStartAnchorX = content != nullptr ? content->anchoredPosition.x : 0.0f;
    host::ScrollRect::OnBeginDrag(data);
}

void ScrollRectEx::OnDrag(const host::PointerEventData& data) {
    // The one page fills the view, so it follows the pointer instead of scrolling in bounds.
    if (content != nullptr && horizontal) content->anchoredPosition.x += data.delta.x;
}

void ScrollRectEx::OnEndDrag(const host::PointerEventData& data) {
    host::ScrollRect::OnEndDrag(data);
    MenuController* menu = MenuController::Instance();
    pointer_x = content != nullptr ? WorldX(*content) - contentDragStartX : 0.0f;
    if (!isSelected && btc != nullptr && menu != nullptr) {
        // A second end without a new begin finds the flag set and selects nothing.
        isSelected = true;
        const LayoutFixCellSize* cell = scrSnap != nullptr ? scrSnap->CurrentCell() : nullptr;
        // Measured before the content is put back, or it would read as unmoved. From tab 2, a page
        // 0.9 off centre with pointer_x at -0.9 asks for tab 3; at 0.5 off, tab 2 is kept.
        const float offset = cell != nullptr ? std::fabs(WorldX(*cell) - WorldX(*this)) : 0.0f;
        const int current = menu->m_CurrentPageMenu;
        const int next = pointer_x < 0.0f ? current + 1 : current - 1;
        if (content != nullptr) content->anchoredPosition.x = m_ContentStartAnchorX;
        // A locked neighbour refuses the swipe as it refuses a tap.
        BottomTabItem* neighbour = offset > kSwipeDistance ? btc->Tab(next) : nullptr;
        if (neighbour != nullptr && !neighbour->IsLocked()) {
            neighbour->OnSelect();
        } else if (BottomTabItem* tab = btc->Tab(current)) {
            tab->OnSelect2();
        }
    }
    // Also covers the path that skipped the selection above, where the content is still displaced.
    if (content != nullptr) content->anchoredPosition.x = m_ContentStartAnchorX;
    routeToParent = false;
    if (menu != nullptr) menu->ShowBlock(false);
}

}  // namespace quintet
