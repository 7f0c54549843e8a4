#pragma once

#include "profile/missions/achievements/Achievement.h"
#include "profile/faces/MissionProfileValues.h"

namespace quintet {

class LevelUpHeroAchievement final : public Achievement {
public:
    LevelUpHeroAchievement() : Achievement(4, MissionTargetID::LEVEL_UP_HERO, Item::GEM, 20, MissionGoTarget::HERO_TAB) {}
    // The counter moves without this event too (a level-up bought elsewhere).
    bool IsCompleted() override {
        collected = ReadCounter();
        return Achievement::IsCompleted();
    }

protected:
    int ReadCounter() const override { return m_Values != nullptr ? m_Values->GetTotalLevelUpHero() : 0; }
    bool ReadsAmount() const override { return false; }
};

}  // namespace quintet
