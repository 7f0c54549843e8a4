#pragma once

#include "host/object/Component.h"
#include "host/object/GameObject.h"

namespace quintet {

// Keeps its scene object alive across scene loads.
class Manager : public host::Component {
public:
    void Awake() override { host::DontDestroyOnLoad(gameObject()); }
};

}  // namespace quintet
