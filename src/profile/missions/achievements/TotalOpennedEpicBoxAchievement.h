/*
 * Reads achievement 8's progress from the profile's epic-box total, or 0 without values; it
 * overrides only the read, not the adding.
 */
#pragma once

#include "profile/missions/achievements/Achievement.h"
#include "profile/faces/MissionProfileValues.h"

namespace quintet {

class TotalOpennedEpicBoxAchievement final : public Achievement {
public:
    TotalOpennedEpicBoxAchievement() : Achievement(8, MissionTargetID::TOTAL_OPENNED_EPIC_BOX, Item::GEM, 15, MissionGoTarget::BOX_PAGE) {}

protected:
    int ReadCounter() const override { return m_Values != nullptr ? m_Values->GetTotalOpennedEpicBox() : 0; }
};

}  // namespace quintet
