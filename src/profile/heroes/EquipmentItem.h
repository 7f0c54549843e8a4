#pragma once

#include "core/Enums.h"
#include "data/StatConfig.h"

#include <vector>

namespace host {
class Component;
}

namespace quintet {

// A battle hero's own copy of one equipped item's stat lines. The owner is the battle unit
// that carries it, linked without ownership.
class EquipmentItem {
public:
    virtual ~EquipmentItem() = default;

    virtual void Init(int configID, int level, int rank, EquipmentType et, Race race, const host::Component* owner);
    void AddStat(StatConfig line) { m_Values.push_back(line); }
    // Line `index` counted from 1; an empty line past the last.
    StatConfig GetStatConfig(int index) const;

    int m_DeviceID = 0;
    int m_Level = 0;
    int m_Rank = 0;
    EquipmentType m_EquipmentType = EquipmentType::NONE;
    Race m_Race = Race::NONE;
    std::vector<StatConfig> m_Values;
    const host::Component* m_Owner = nullptr;
};

class WeaponItem final : public EquipmentItem {};
class HelmetItem final : public EquipmentItem {};
class ArmorItem final : public EquipmentItem {};
class BootItem final : public EquipmentItem {};

}  // namespace quintet
