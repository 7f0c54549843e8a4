/*
 * A main quest on TOTAL_SPIN_TIME events whose Go leads to the wheel page.
 */
#pragma once

#include "profile/missions/Quest.h"
#include "profile/missions/MissionGo.h"

namespace quintet {

class SpinQuest final : public Quest {
public:
    SpinQuest() : Quest(6, 1, MissionTargetID::TOTAL_SPIN_TIME) {}
    explicit SpinQuest(int level) : Quest(6, level, MissionTargetID::TOTAL_SPIN_TIME) {}
    // The target steps up at 20, 35 and 50: lv 19 gives 3, lv 20 gives 5, lv 35 gives 7 and lv 50
    // gives 10.
    void Init() override { SetTarget(BigNumber(lv < 20 ? 3 : lv < 35 ? 5 : lv < 50 ? 7 : 10)); }
    void Go() override { MissionGo(MissionGoTarget::WHEEL_PAGE); }
};

}  // namespace quintet
