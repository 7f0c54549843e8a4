#pragma once

#include "host/object/Component.h"

namespace quintet {

// A skeletal animation effect that shows itself (or not) at start and goes away when told by
// its animation's event.
class EffectSkeletal : public host::Component {
public:
    void Start() override;
    void End();

    bool IsActiveStart = true;
    bool IsSpawnPool = false;
};

}  // namespace quintet
