/*
 * A main quest on ENHANCE_ITEM events that asks for a single one whatever lv is, and whose Go
 * leads to the inventory.
 */
#pragma once

#include "profile/missions/Quest.h"
#include "profile/missions/MissionGo.h"

namespace quintet {

class EnhanceItemQuest final : public Quest {
public:
    EnhanceItemQuest() : Quest(14, 1, MissionTargetID::ENHANCE_ITEM) {}
    explicit EnhanceItemQuest(int level) : Quest(14, level, MissionTargetID::ENHANCE_ITEM) {}
    void Init() override { SetTarget(BigNumber(1)); }
    void Go() override { MissionGo(MissionGoTarget::INVENTORY); }
};

}  // namespace quintet
