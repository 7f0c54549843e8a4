#pragma once

#include "host/object/Component.h"

namespace quintet {

// On a box visual, beside its animator: the "Open" clip's event at the moment the box bursts.
class UIBoxAnimator : public host::Component {
public:
    void FX();
};

}  // namespace quintet
