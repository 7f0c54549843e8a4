/*
 * A main quest on TOTAL_OPENNED_NORMAL_BOX events whose Go leads to the box page; lv 19 asks for
 * 1, lv 20 for 2 and lv 35 for 3.
 */
#pragma once

#include "profile/missions/Quest.h"
#include "profile/missions/MissionGo.h"

namespace quintet {

class OpenNormalBoxQuest final : public Quest {
public:
    OpenNormalBoxQuest() : Quest(11, 1, MissionTargetID::TOTAL_OPENNED_NORMAL_BOX) {}
    explicit OpenNormalBoxQuest(int level) : Quest(11, level, MissionTargetID::TOTAL_OPENNED_NORMAL_BOX) {}
    void Init() override { SetTarget(BigNumber(lv < 20 ? 1 : lv < 35 ? 2 : 3)); }
    void Go() override { MissionGo(MissionGoTarget::BOX_PAGE); }
};

}  // namespace quintet
