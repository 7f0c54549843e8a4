/*
 * A main quest on CHALLENGE_BOSS_TIME events; its target is 1 below lv 20, 2 from 20 to 34 and 3
 * from 35.
 */
#pragma once

#include "profile/missions/Quest.h"

namespace quintet {

class BossFightTimeQuest final : public Quest {
public:
    BossFightTimeQuest() : Quest(7, 1, MissionTargetID::CHALLENGE_BOSS_TIME) {}
    explicit BossFightTimeQuest(int level) : Quest(7, level, MissionTargetID::CHALLENGE_BOSS_TIME) {}
    void Init() override { SetTarget(BigNumber(lv < 20 ? 1 : lv < 35 ? 2 : 3)); }
};

}  // namespace quintet
