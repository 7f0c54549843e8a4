/*
 * Reads achievement 10's progress from the profile's item-upgrade total, or 0 without values; it
 * overrides only the read, not the adding.
 */
#pragma once

#include "profile/missions/achievements/Achievement.h"
#include "profile/faces/MissionProfileValues.h"

namespace quintet {

class TotalUpgradeItemAchievement final : public Achievement {
public:
    TotalUpgradeItemAchievement() : Achievement(10, MissionTargetID::UPGRADE_ITEM, Item::GEM, 15, MissionGoTarget::INVENTORY) {}

protected:
    int ReadCounter() const override { return m_Values != nullptr ? m_Values->GetTotalUpgradeItem() : 0; }
};

}  // namespace quintet
