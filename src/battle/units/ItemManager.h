#pragma once

#include <vector>

#include "host/object/Singleton.h"

namespace quintet {

class IngameItem;

// The pickups lying on the battlefield, in spawn order.
class ItemManager : public host::Singleton<ItemManager, host::SingletonRule::KeepLatest> {
public:
    void AddActiveItem(IngameItem& item) { m_IngameActiveItems.push_back(&item); }
    void RemoveActiveItem(IngameItem& item);
    // Every pickup lying at the moment of the call is picked up.
    void PickUpAllItems();
    const std::vector<IngameItem*>& IngameActiveItems() const { return m_IngameActiveItems; }

private:
    std::vector<IngameItem*> m_IngameActiveItems;
    std::vector<IngameItem*> m_Picking;  // the copy a pick-up of all walks
};

}  // namespace quintet
