/*
 * A daily quest that adds one per KILL_BOSS event; the default constructor leaves it unstarted,
 * without target, rank or text id.
 */
#pragma once

#include "profile/missions/daily/DailyQuest.h"

namespace quintet {

class Quest_KillBoss final : public DailyQuest {
public:
    static constexpr int kTextId = 167;
    Quest_KillBoss() : DailyQuest(9, MissionTargetID::KILL_BOSS, Counting::ONE_PER_EVENT) {}
    Quest_KillBoss(int target, int rank) : DailyQuest(9, MissionTargetID::KILL_BOSS, Counting::ONE_PER_EVENT) { Start(target, rank, kTextId); }
};

}  // namespace quintet
