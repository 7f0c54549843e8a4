#pragma once

#include "host/object/Component.h"

namespace quintet {

// Removes its object a fixed time after it starts (a one-off decoration).
class AutoDestroy : public host::Component {
public:
    static constexpr float kLifetime = 2.0f;

    void Start() override;
};

}  // namespace quintet
