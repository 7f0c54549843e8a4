/*
 * Sizes the page cells to the viewport and shows one at a time by activation. Setup also hands
 * this object to the swipe view, whose drag end asks it for the current cell.
 */
#include "ui/tabbar/ScrollSnap.h"

#include "host/object/GameObject.h"
#include "host/ui/RectTransform.h"
#include "ui/tabbar/LayoutFixCellSize.h"
#include "ui/tabbar/ScrollRectEx.h"

namespace quintet {

void ScrollSnap::Setup() {
    if (sre != nullptr) sre->scrSnap = this;
    itemWidth = targetViewport != nullptr ? targetViewport->width() : 0.0f;
    itemPoints.assign(items.size(), 0.0f);
    centerItemPoints.assign(items.size(), 0.0f);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] != nullptr && targetViewport != nullptr) items[i]->Setup(*targetViewport);
        // With a width of 1000, item 2 gets the point -2000 and the centre point -1000.
        itemPoints[i] = -static_cast<float>(i) * itemWidth;
        centerItemPoints[i] = -0.5f * static_cast<float>(i) * itemWidth;
    }
}

void ScrollSnap::SetToPage(int index) {
    // Stored unchecked: an index outside the list deactivates every cell, and CurrentCell then
    // returns nullptr.
    currentPage = index;
    // Pages switch by activation, so only the shown page runs.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == nullptr) continue;
        const bool shown = static_cast<int>(i) == index;
        if (items[i]->gameObject().activeSelf() != shown) items[i]->gameObject().SetActive(shown);
    }
}

LayoutFixCellSize* ScrollSnap::CurrentCell() const {
    if (currentPage < 0 || currentPage >= static_cast<int>(items.size())) return nullptr;
    return items[static_cast<std::size_t>(currentPage)];
}

}  // namespace quintet
