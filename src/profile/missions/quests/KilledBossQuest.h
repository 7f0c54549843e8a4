/*
 * A main quest on KILL_BOSS events with its target taken from KilledBossTarget, so lv 11 asks for
 * 12 kills.
 */
#pragma once

#include "profile/missions/Quest.h"
#include "profile/missions/quests/MainQuestTargets.h"

namespace quintet {

class KilledBossQuest final : public Quest {
public:
    KilledBossQuest() : Quest(3, 1, MissionTargetID::KILL_BOSS) {}
    explicit KilledBossQuest(int level) : Quest(3, level, MissionTargetID::KILL_BOSS) {}
    void Init() override { SetTarget(BigNumber(KilledBossTarget(lv))); }
};

}  // namespace quintet
