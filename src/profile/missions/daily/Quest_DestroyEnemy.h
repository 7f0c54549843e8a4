/*
 * A daily quest fed by KILL_ENEMY events; only the two-argument constructor calls Start, so a
 * default-built one has no target yet.
 */
#pragma once

#include "profile/missions/daily/DailyQuest.h"

namespace quintet {

class Quest_DestroyEnemy final : public DailyQuest {
public:
    static constexpr int kTextId = 166;
    Quest_DestroyEnemy() : DailyQuest(1, MissionTargetID::KILL_ENEMY, Counting::AMOUNT_AS_INT) {}
    Quest_DestroyEnemy(int target, int rank) : DailyQuest(1, MissionTargetID::KILL_ENEMY, Counting::AMOUNT_AS_INT) { Start(target, rank, kTextId); }
};

}  // namespace quintet
