/*
 * A main quest on COLLECT_EXP events whose target grows in a straight line, so lv 5 asks for 1000.
 */
#pragma once

#include "profile/missions/Quest.h"

namespace quintet {

class CollectEXPQuest final : public Quest {
public:
    CollectEXPQuest() : Quest(9, 1, MissionTargetID::COLLECT_EXP) {}
    explicit CollectEXPQuest(int level) : Quest(9, level, MissionTargetID::COLLECT_EXP) {}
    void Init() override { SetTarget(BigNumber(200 * lv)); }
};

}  // namespace quintet
