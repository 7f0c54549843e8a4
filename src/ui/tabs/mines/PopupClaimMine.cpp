#include "ui/tabs/mines/PopupClaimMine.h"

#include "host/engine/Seam.h"
#include "host/log/Log.h"
#include "profile/faces/RewardGranter.h"

namespace quintet {

void ShowAndGrantMineRewards(const std::vector<ItemPackage>& rewards, MiniPool<UIItem>& pool,
                             const host::Template* card, host::Transform* parent) {
    const int count = static_cast<int>(rewards.size());
    if (count > pool.Count()) {
        if (card != nullptr) pool.Init(count, *card, parent);
        else host::Log::Error("Mine rewards: no card template");
    }
    RewardGranter* granter = host::Seam<RewardGranter>::Current();
    for (const ItemPackage& reward : rewards)
        if (granter != nullptr) granter->ProcessItemPackage(reward);
    for (int i = 0; i < pool.Count(); ++i) {
        UIItem* item = pool[static_cast<std::size_t>(i)];
        const bool used = i < count;
        if (used) item->Setup(rewards[static_cast<std::size_t>(i)]);
        item->gameObject().SetActive(used);
    }
}

void PopupClaimMine::Setup(const std::vector<ItemPackage>& rewards) {
    ShowAndGrantMineRewards(rewards, m_UIRewards, m_UIRewardTemplate, m_UIRewardParent);
}

}  // namespace quintet
