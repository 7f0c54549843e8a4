#pragma once

#include "host/object/Component.h"

namespace host {
class Template;
}

namespace quintet {

// Holds a coin taker under the pointer while it is down.
class ItemCoinTap : public host::Component {
public:
    void Update() override;

    const host::Template* m_PrefabTrigger = nullptr;
    host::GameObject* m_TempObject = nullptr;
};

}  // namespace quintet
