/*
 * Reads achievement 6's progress from the profile's spin total, or 0 without values; it overrides
 * only the read, not the adding.
 */
#pragma once

#include "profile/missions/achievements/Achievement.h"
#include "profile/faces/MissionProfileValues.h"

namespace quintet {

class TotalSpinTimeAchievement final : public Achievement {
public:
    TotalSpinTimeAchievement() : Achievement(6, MissionTargetID::TOTAL_SPIN_TIME, Item::GEM, 15, MissionGoTarget::WHEEL_PAGE) {}

protected:
    int ReadCounter() const override { return m_Values != nullptr ? m_Values->GetTotalSpinnedTime() : 0; }
};

}  // namespace quintet
