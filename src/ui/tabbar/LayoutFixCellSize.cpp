#include "ui/tabbar/LayoutFixCellSize.h"

#include "host/object/GameObject.h"
#include "host/ui/RectTransform.h"

namespace quintet {

void LayoutFixCellSize::Setup(const host::RectTransform& target) {
    auto* own = GetComponent<host::RectTransform>();
    if (own == nullptr) return;
    own->sizeDelta = {target.width(), target.height()};
}

}  // namespace quintet
