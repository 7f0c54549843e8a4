/*
 * Helmet-upgrade quest: Init reads the level and sets a target of 1 up to level 49, or 2 above
 * that. Go leads to the inventory.
 */
#pragma once

#include "profile/missions/Quest.h"
#include "profile/missions/MissionGo.h"

namespace quintet {

class UpgradeHelmetQuest final : public Quest {
public:
    UpgradeHelmetQuest() : Quest(18, 1, MissionTargetID::UPGRADE_HELMET) {}
    explicit UpgradeHelmetQuest(int level) : Quest(18, level, MissionTargetID::UPGRADE_HELMET) {}
    void Init() override { SetTarget(BigNumber(lv < 50 ? 1 : 2)); }
    void Go() override { MissionGo(MissionGoTarget::INVENTORY); }
};

}  // namespace quintet
