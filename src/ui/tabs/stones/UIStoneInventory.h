#pragma once

#include <functional>

#include "core/MiniPool.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"
#include "host/resources/Templates.h"
#include "ui/tabs/stones/UIStone.h"

namespace host {
class Transform;
}

namespace quintet {

// The stone stacks of the socket panel, one card each in the profile's order.
class UIStoneInventory : public host::Component {
public:
    void Start() override;

    void Setup(std::function<void(int)> onStartDrag, std::function<void(int)> onEndDrag,
               std::function<void(UIStone&)> onClick);
    // The cards again, with the callbacks last given.
    void UpdateInventory();

    int Count() const { return m_Count; }

    // Editor-set.
    host::GameObject* m_TextEmpty = nullptr;
    const host::Template* m_UIStoneTemplate = nullptr;
    host::Transform* m_UIStoneParent = nullptr;
    MiniPool<UIStone> m_UIStones;

private:
    std::function<void(int)> m_OnStartDrag;
    std::function<void(int)> m_OnEndDrag;
    std::function<void(UIStone&)> m_OnClick;
    int m_Count = 0;
};

}  // namespace quintet
