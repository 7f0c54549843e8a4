#include "ui/tabs/mines/PopupClaimMine.h"

#include "host/engine/Seam.h"
#include "profile/faces/RewardGranter.h"
#include "ui/widgets/PoolRows.h"

namespace quintet {

void ShowAndGrantMineRewards(const std::vector<ItemPackage>& rewards, MiniPool<UIItem>& pool,
                             const host::Template* card, host::Transform* parent) {
    RewardGranter* granter = host::Seam<RewardGranter>::Current();
    for (const ItemPackage& reward : rewards)
        if (granter != nullptr) granter->ProcessItemPackage(reward);
    ShowPoolRows(pool, rewards.size(), card, parent, "Mine rewards",
                 [&rewards](UIItem& item, std::size_t i) { item.Setup(rewards[i]); });
}

void PopupClaimMine::Setup(const std::vector<ItemPackage>& rewards) {
    ShowAndGrantMineRewards(rewards, m_UIRewards, m_UIRewardTemplate, m_UIRewardParent);
}

}  // namespace quintet
