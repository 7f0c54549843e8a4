#pragma once

#include "core/MiniPool.h"
#include "host/object/Component.h"
#include "host/resources/Templates.h"
#include "ui/widgets/UIItem.h"

namespace host {
class Transform;
}

namespace quintet {

// The inventory's tab of tickets, boxes and essence: each kind the player has some of.
class UIPanelMisc : public host::Component {
public:
    void Setup();

    // Editor-set.
    const host::Template* m_UIItemTemplate = nullptr;
    host::Transform* m_UIItemParent = nullptr;
    MiniPool<UIItem> m_UIItems;
};

}  // namespace quintet
