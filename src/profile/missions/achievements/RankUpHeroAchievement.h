/*
 * Measures achievement 5 by the highest hero rank the profile reports, a maximum instead of a
 * running sum, and reads 0 while no values are bound.
 */
#pragma once

#include "profile/missions/achievements/Achievement.h"
#include "profile/faces/MissionProfileValues.h"

namespace quintet {

class RankUpHeroAchievement final : public Achievement {
public:
    RankUpHeroAchievement() : Achievement(5, MissionTargetID::RANK_HERO, Item::GEM, 3, MissionGoTarget::HERO_TAB) {}

protected:
    int ReadCounter() const override { return m_Values != nullptr ? m_Values->GetHighestHeroRank() : 0; }
    bool ReadsAmount() const override { return false; }
};

}  // namespace quintet
