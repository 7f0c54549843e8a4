/*
 * Quest for unlocking a mine: the target is 1 whatever the level, and Go leads to the mine tab.
 */
#pragma once

#include "profile/missions/Quest.h"
#include "profile/missions/MissionGo.h"

namespace quintet {

class UnlockMineQuest final : public Quest {
public:
    UnlockMineQuest() : Quest(13, 1, MissionTargetID::UNLOCK_NEW_MINE) {}
    explicit UnlockMineQuest(int level) : Quest(13, level, MissionTargetID::UNLOCK_NEW_MINE) {}
    void Init() override { SetTarget(BigNumber(1)); }
    void Go() override { MissionGo(MissionGoTarget::MINE_TAB); }
};

}  // namespace quintet
