#pragma once

#include <optional>
#include <vector>

#include "core/MiniPool.h"
#include "data/ItemPackage.h"
#include "host/resources/Templates.h"
#include "ui/framework/UICanvas.h"
#include "ui/widgets/UIItem.h"

namespace host {
class Transform;
}

namespace quintet {

// The list of granted rewards, one card each; its cards are kept and reused.
class PopupRewards : public UICanvas {
public:
    PopupRewards() : UICanvas(UIID::POPUP_REWARDS) {}

    void Setup(const std::vector<ItemPackage>& rewards);

    // Editor-set: the card's template and the list it goes in.
    const host::Template* m_ItemTemplate = nullptr;
    host::Transform* m_Parent = nullptr;
    MiniPool<UIItem> m_MiniPoolUIItems;
};

}  // namespace quintet
