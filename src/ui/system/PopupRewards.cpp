/*
 * Hands the popup's own card pool to ShowRewardCards, so repeated calls share it.
 */
#include "ui/system/PopupRewards.h"

#include "ui/widgets/RewardCards.h"

namespace quintet {

void PopupRewards::Setup(const std::vector<ItemPackage>& rewards) {
    ShowRewardCards(m_MiniPoolUIItems, m_ItemTemplate, m_Parent, rewards, "PopupRewards");
}

}  // namespace quintet
