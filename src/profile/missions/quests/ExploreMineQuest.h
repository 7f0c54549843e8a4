/*
 * A main quest on EXPLORE_MINE events whose Go leads to the mine tab; lv 19 asks for 1, lv 20 for
 * 2 and lv 50 for 3.
 */
#pragma once

#include "profile/missions/Quest.h"
#include "profile/missions/MissionGo.h"

namespace quintet {

class ExploreMineQuest final : public Quest {
public:
    ExploreMineQuest() : Quest(12, 1, MissionTargetID::EXPLORE_MINE) {}
    explicit ExploreMineQuest(int level) : Quest(12, level, MissionTargetID::EXPLORE_MINE) {}
    void Init() override { SetTarget(BigNumber(lv < 20 ? 1 : lv < 50 ? 2 : 3)); }
    void Go() override { MissionGo(MissionGoTarget::MINE_TAB); }
};

}  // namespace quintet
