#include "ui/system/PopupRewards.h"

#include "host/log/Log.h"

namespace quintet {

void PopupRewards::Setup(const std::vector<ItemPackage>& rewards) {
    const int count = static_cast<int>(rewards.size());
    if (count > m_MiniPoolUIItems.Count()) {
        if (m_ItemTemplate != nullptr) m_MiniPoolUIItems.Init(count, *m_ItemTemplate, m_Parent);
        else host::Log::Error("PopupRewards: no card template");
    }
    for (int i = 0; i < m_MiniPoolUIItems.Count(); ++i) {
        UIItem* card = m_MiniPoolUIItems[static_cast<std::size_t>(i)];
        const bool used = i < count;
        if (used) card->Setup(rewards[static_cast<std::size_t>(i)]);
        card->gameObject().SetActive(used);
    }
}

}  // namespace quintet
