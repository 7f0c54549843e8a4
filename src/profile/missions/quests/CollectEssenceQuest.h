/*
 * A main quest on COLLECT_ESSENCE events whose Go leads to the mine tab.
 */
#pragma once

#include "profile/missions/Quest.h"
#include "profile/missions/MissionGo.h"

namespace quintet {

class CollectEssenceQuest final : public Quest {
public:
    CollectEssenceQuest() : Quest(16, 1, MissionTargetID::COLLECT_ESSENCE) {}
    explicit CollectEssenceQuest(int level) : Quest(16, level, MissionTargetID::COLLECT_ESSENCE) {}
    // Each bound belongs to the higher step: lv 19 gives 200, lv 20 gives 500 and lv 100 gives
    // 2000.
    void Init() override { SetTarget(BigNumber(lv < 20 ? 200 : lv < 50 ? 500 : lv < 75 ? 1000 : lv < 100 ? 1500 : 2000)); }
    void Go() override { MissionGo(MissionGoTarget::MINE_TAB); }
};

}  // namespace quintet
