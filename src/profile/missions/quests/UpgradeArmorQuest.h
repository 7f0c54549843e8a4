/*
 * Armor-upgrade quest whose target depends on its level: level 49 asks for 1 upgrade, level 50 for
 * 2. Go leads to the inventory.
 */
#pragma once

#include "profile/missions/Quest.h"
#include "profile/missions/MissionGo.h"

namespace quintet {

class UpgradeArmorQuest final : public Quest {
public:
    UpgradeArmorQuest() : Quest(19, 1, MissionTargetID::UPGRADE_ARMOR) {}
    explicit UpgradeArmorQuest(int level) : Quest(19, level, MissionTargetID::UPGRADE_ARMOR) {}
    void Init() override { SetTarget(BigNumber(lv < 50 ? 1 : 2)); }
    void Go() override { MissionGo(MissionGoTarget::INVENTORY); }
};

}  // namespace quintet
