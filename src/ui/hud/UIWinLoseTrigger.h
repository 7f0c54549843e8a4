#pragma once

#include "host/object/Component.h"

namespace quintet {

// Called by the win animation when its numbers should appear.
class UIWinLoseTrigger : public host::Component {
public:
    void SpawnNumber();
};

}  // namespace quintet
