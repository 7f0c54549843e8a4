#pragma once

#include "profile/missions/Quest.h"

namespace quintet {

class CollectGoldQuest final : public Quest {
public:
    CollectGoldQuest() : Quest(8, 1, MissionTargetID::COLLECT_GOLD) {}
    explicit CollectGoldQuest(int level) : Quest(8, level, MissionTargetID::COLLECT_GOLD) {}
    // Five times the level's gold, times the quest level.
    void Init() override;
};

}  // namespace quintet
