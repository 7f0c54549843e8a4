/*
 * Reads achievement 7's progress from the profile's normal-box total, or 0 without values; it
 * overrides only the read, not the adding.
 */
#pragma once

#include "profile/missions/achievements/Achievement.h"
#include "profile/faces/MissionProfileValues.h"

namespace quintet {

class TotalOpennedNormalBoxAchievement final : public Achievement {
public:
    TotalOpennedNormalBoxAchievement() : Achievement(7, MissionTargetID::TOTAL_OPENNED_NORMAL_BOX, Item::GEM, 15, MissionGoTarget::BOX_PAGE) {}

protected:
    int ReadCounter() const override { return m_Values != nullptr ? m_Values->GetTotalOpennedNormalBox() : 0; }
};

}  // namespace quintet
