/*
 * Keeps achievement 9's progress in the profile's boss-fight total instead of in the object
 * itself; while m_Values is null, reads give 0 and additions are dropped without an error.
 */
#pragma once

#include "profile/missions/achievements/Achievement.h"
#include "profile/faces/MissionProfileValues.h"

namespace quintet {

class KilledBossFightAchievement final : public Achievement {
public:
    KilledBossFightAchievement() : Achievement(9, MissionTargetID::CHALLENGE_BOSS_TIME, Item::GEM, 10, MissionGoTarget::BOSS_CHALLENGE) {}

protected:
    int ReadCounter() const override { return m_Values != nullptr ? m_Values->GetTotalKilledBossFight() : 0; }
    void AddToCounter(int amount) override {
        if (m_Values != nullptr) m_Values->AddKilledBossFight(amount);
    }
};

}  // namespace quintet
