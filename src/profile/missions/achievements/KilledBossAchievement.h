/*
 * Ties achievement 3 to the profile's running total of killed bosses, which is read and increased
 * through m_Values; without values it reads 0 and additions are dropped.
 */
#pragma once

#include "profile/missions/achievements/Achievement.h"
#include "profile/faces/MissionProfileValues.h"

namespace quintet {

class KilledBossAchievement final : public Achievement {
public:
    KilledBossAchievement() : Achievement(3, MissionTargetID::KILL_BOSS, Item::GEM, 10, MissionGoTarget::NOTHING) {}

protected:
    int ReadCounter() const override { return m_Values != nullptr ? m_Values->GetTotalKilledBoss() : 0; }
    void AddToCounter(int amount) override {
        if (m_Values != nullptr) m_Values->AddKilledBoss(amount);
    }
};

}  // namespace quintet
