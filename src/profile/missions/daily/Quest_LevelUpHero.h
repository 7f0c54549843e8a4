/*
 * A daily quest that adds one per LEVEL_UP_HERO event and whose Go leads to the hero tab; only the
 * two-argument constructor starts it.
 */
#pragma once

#include "profile/missions/daily/DailyQuest.h"
#include "profile/missions/MissionGo.h"

namespace quintet {

class Quest_LevelUpHero final : public DailyQuest {
public:
    static constexpr int kTextId = 168;
    Quest_LevelUpHero() : DailyQuest(7, MissionTargetID::LEVEL_UP_HERO, Counting::ONE_PER_EVENT) {}
    Quest_LevelUpHero(int target, int rank) : DailyQuest(7, MissionTargetID::LEVEL_UP_HERO, Counting::ONE_PER_EVENT) { Start(target, rank, kTextId); }
    void Go() override { MissionGo(MissionGoTarget::HERO_TAB); }
};

}  // namespace quintet
