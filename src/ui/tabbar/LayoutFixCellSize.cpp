#include "ui/tabbar/LayoutFixCellSize.h"

#include "host/object/GameObject.h"
#include "host/ui/RectTransform.h"

namespace quintet {

void LayoutFixCellSize::Setup(const host::RectTransform& target) {
    auto* own = GetComponent<host::RectTransform>();
    if (own == nullptr) return;
    // The size delta adds to the share of the parent the anchors span: a cell stretched over the
    // pages' content would otherwise come out as the content plus the viewport, twice as large.
    const host::Rect parent = own->parentRect();
    own->sizeDelta = {target.width() - (own->anchorMax.x - own->anchorMin.x) * parent.width,
                      target.height() - (own->anchorMax.y - own->anchorMin.y) * parent.height};
}

}  // namespace quintet
