#pragma once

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

// A finished mine's bag: its rewards are paid as the popup is set up and shown one card each.
class PopupClaimMine : public UICanvas {
public:
    PopupClaimMine() : UICanvas(UIID::POPUP_CLAIM_MINE) {}

    void Setup(const std::vector<ItemPackage>& rewards);

    const host::Template* m_UIRewardTemplate = nullptr;
    host::Transform* m_UIRewardParent = nullptr;
    MiniPool<UIItem> m_UIRewards;
};

// Shows the rewards in the pool's cards, granting each through the profile as it goes; the
// spare cards are hidden. Shared by the bag and the won challenge.
void ShowAndGrantMineRewards(const std::vector<ItemPackage>& rewards, MiniPool<UIItem>& pool,
                             const host::Template* card, host::Transform* parent);

}  // namespace quintet
