#pragma once

#include "core/Enums.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"

namespace quintet {

// The equipment grid inside the hero details; the grid shows what it shows by itself.
class UIPanelHeroInventory : public host::Component {
public:
    void Setup(Class classType) { static_cast<void>(classType); }

    host::GameObject* m_UIPanelInventory = nullptr;
};

}  // namespace quintet
