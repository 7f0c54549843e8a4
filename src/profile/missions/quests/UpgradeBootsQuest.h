/*
 * Boots-upgrade quest that asks for 1 upgrade below level 50 and for 2 from level 50 on, with Go
 * leading to the inventory.
 */
#pragma once

#include "profile/missions/Quest.h"
#include "profile/missions/MissionGo.h"

namespace quintet {

class UpgradeBootsQuest final : public Quest {
public:
    UpgradeBootsQuest() : Quest(20, 1, MissionTargetID::UPGRADE_BOOTS) {}
    explicit UpgradeBootsQuest(int level) : Quest(20, level, MissionTargetID::UPGRADE_BOOTS) {}
    void Init() override { SetTarget(BigNumber(lv < 50 ? 1 : 2)); }
    void Go() override { MissionGo(MissionGoTarget::INVENTORY); }
};

}  // namespace quintet
