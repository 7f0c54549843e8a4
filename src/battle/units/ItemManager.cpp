#include "battle/units/ItemManager.h"

#include <algorithm>

#include "battle/units/IngameItem.h"

namespace quintet {

void ItemManager::RemoveActiveItem(IngameItem& item) {
    auto it = std::find(m_IngameActiveItems.begin(), m_IngameActiveItems.end(), &item);
    if (it != m_IngameActiveItems.end()) m_IngameActiveItems.erase(it);
}

void ItemManager::PickUpAllItems() {
    // Each flight removes its pickup from the list, so walk a copy.
    m_Picking = m_IngameActiveItems;
    for (IngameItem* item : m_Picking) item->PickUp();
    m_Picking.clear();
}

}  // namespace quintet
