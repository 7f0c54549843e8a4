/*
 * Keeps the identity of an equipped item for battle and hands out its stat lines by position.
 */
#include "profile/heroes/EquipmentItem.h"

namespace quintet {

void EquipmentItem::Init(int configID, int level, int rank, EquipmentType et, Race race,
                         const host::Component* owner) {
    m_DeviceID = configID;
    m_Level = level;
    m_Rank = rank;
    m_EquipmentType = et;
    m_Race = race;
    m_Owner = owner;
    // Init empties the lines, so AddStat has to come after it.
    m_Values.clear();
}

StatConfig EquipmentItem::GetStatConfig(int index) const {
    if (index < 1 || index > static_cast<int>(m_Values.size())) return {};
    return m_Values[static_cast<std::size_t>(index - 1)];
}

}  // namespace quintet
