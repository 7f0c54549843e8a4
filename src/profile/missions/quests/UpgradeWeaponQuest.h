/*
 * Weapon-upgrade quest with a target of 1 until level 50, where it becomes 2; Go leads to the
 * inventory, where it is done.
 */
#pragma once

#include "profile/missions/Quest.h"
#include "profile/missions/MissionGo.h"

namespace quintet {

class UpgradeWeaponQuest final : public Quest {
public:
    UpgradeWeaponQuest() : Quest(17, 1, MissionTargetID::UPGRADE_WEAPON) {}
    explicit UpgradeWeaponQuest(int level) : Quest(17, level, MissionTargetID::UPGRADE_WEAPON) {}
    void Init() override { SetTarget(BigNumber(lv < 50 ? 1 : 2)); }
    void Go() override { MissionGo(MissionGoTarget::INVENTORY); }
};

}  // namespace quintet
