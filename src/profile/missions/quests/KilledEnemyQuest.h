/*
 * A main quest on KILL_ENEMY events with its target taken from KilledEnemyTarget, so lv 11 asks
 * for 115 kills.
 */
#pragma once

#include "profile/missions/Quest.h"
#include "profile/missions/quests/MainQuestTargets.h"

namespace quintet {

class KilledEnemyQuest final : public Quest {
public:
    KilledEnemyQuest() : Quest(2, 1, MissionTargetID::KILL_ENEMY) {}
    explicit KilledEnemyQuest(int level) : Quest(2, level, MissionTargetID::KILL_ENEMY) {}
    void Init() override { SetTarget(BigNumber(KilledEnemyTarget(lv))); }
};

}  // namespace quintet
