#pragma once

#include <vector>

#include "host/object/Component.h"

namespace host {
class RectTransform;
}

namespace quintet {

class LayoutFixCellSize;
class ScrollRectEx;

// The bar's pages: one cell a page, the viewport's size; the current one is the only one active.
class ScrollSnap : public host::Component {
public:
    void Setup();
    void SetToPage(int index);
    int CurrentPage() const { return currentPage; }
    // The cell of the current page; nullptr when there is none.
    LayoutFixCellSize* CurrentCell() const;

    host::RectTransform* targetViewport = nullptr;
    ScrollRectEx* sre = nullptr;
    std::vector<LayoutFixCellSize*> items;
    float itemWidth = 0.0f;
    std::vector<float> itemPoints;
    std::vector<float> centerItemPoints;
    int currentPage = 0;
};

}  // namespace quintet
