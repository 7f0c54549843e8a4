/*
 * Keeps achievement 2's progress in the profile's killed-enemy total, both reading and adding
 * through m_Values; a null pointer makes the counter 0 and turns additions into no-ops.
 */
#pragma once

#include "profile/missions/achievements/Achievement.h"
#include "profile/faces/MissionProfileValues.h"

namespace quintet {

class KilledEnemyAchievement final : public Achievement {
public:
    KilledEnemyAchievement() : Achievement(2, MissionTargetID::KILL_ENEMY, Item::GEM, 20, MissionGoTarget::NOTHING) {}

protected:
    int ReadCounter() const override { return m_Values != nullptr ? m_Values->GetTotalKilledEnemy() : 0; }
    void AddToCounter(int amount) override {
        if (m_Values != nullptr) m_Values->AddKilledEnemy(amount);
    }
};

}  // namespace quintet
