#pragma once

#include "host/object/Component.h"

namespace host {
class RectTransform;
}

namespace quintet {

// A page cell of the bar's pages, sized to the viewport that shows it.
class LayoutFixCellSize : public host::Component {
public:
    void Setup(const host::RectTransform& target);
};

}  // namespace quintet
