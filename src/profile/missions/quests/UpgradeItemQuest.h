/*
 * Quest for item upgrades with three targets by level: 1 up to level 19, 3 for levels 20 to 49,
 * and 5 from level 50.
 */
#pragma once

#include "profile/missions/Quest.h"
#include "profile/missions/MissionGo.h"

namespace quintet {

class UpgradeItemQuest final : public Quest {
public:
    UpgradeItemQuest() : Quest(15, 1, MissionTargetID::UPGRADE_ITEM) {}
    explicit UpgradeItemQuest(int level) : Quest(15, level, MissionTargetID::UPGRADE_ITEM) {}
    void Init() override { SetTarget(BigNumber(lv < 20 ? 1 : lv < 50 ? 3 : 5)); }
    void Go() override { MissionGo(MissionGoTarget::INVENTORY); }
};

}  // namespace quintet
